#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

#include "Platform/files/LocalFileUrl.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"

#include <QMimeData>
#include <QSet>
#include <QStringList>

namespace varomint {

QList<QUrl> DragPasteboard::urls(const QMimeData* data) {
    if (!data) return {};
    QList<QUrl> found = data->hasUrls() ? data->urls() : QList<QUrl>();
    if (found.isEmpty() && data->hasText()) {
        const QUrl url(data->text().trimmed());
        if (url.isValid() && !url.scheme().isEmpty()) found.push_back(url);
    }
    QList<QUrl> unique;
    QSet<QString> seen;
    for (const QUrl& url : found) {
        const QString key = url.toString(QUrl::FullyEncoded);
        if (seen.contains(key)) continue;
        seen.insert(key);
        unique.push_back(url);
    }
    return unique;
}

std::optional<QString> DragPasteboard::fileUrlRefusal(const QUrl& url) {
    const std::expected<QString, QString> path = platform::localFilePath(url);
    if (path) return std::nullopt;
    return QStringLiteral("reason=") + path.error();
}

DragPasteboard::FileUrls DragPasteboard::readFileUrls(const QMimeData* data) {
    FileUrls files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        if (std::optional<QString> refusal = fileUrlRefusal(url)) files.refusals.push_back(std::move(*refusal));
        else files.accepted.push_back(url);
    }
    return files;
}

bool DragPasteboard::isPinnableLinkScheme(const QString& scheme) {
    const QString s = scheme.toLower();
    return s == u"http" || s == u"https" || s == u"mailto";
}

DragPasteboard::DockItems DragPasteboard::dockItemsFromUrls(const QList<QUrl>& urls) {
    DockItems result;
    for (const QUrl& url : urls) {
        if (url.scheme().isEmpty()) return {{}, QStringLiteral("reason=no-scheme")};
        // An invalid URL has no text to open: its tile would open nothing.
        if (!url.isValid()) return {{}, QStringLiteral("reason=invalid-url")};
        if (url.isLocalFile() || url.scheme().compare(u"file", Qt::CaseInsensitive) == 0) {
            std::optional<DockItem> item = DraggedDockItems::fromFileUrl(url);
            if (!item) return {{}, QStringLiteral("reason=unreadable-file")};
            result.items.push_back(std::move(*item));
            continue;
        }
        if (!isPinnableLinkScheme(url.scheme()))
            return {{}, QStringLiteral("reason=scheme-not-allowed scheme=") + url.scheme().toLower().left(32)};
        const QString absolute = url.toString(QUrl::FullyEncoded);
        const QString host = url.host();
        result.items.push_back(
            DockItem(DockItem::Url{absolute, host.isEmpty() ? absolute : host, QStringLiteral("globe"), std::nullopt}));
    }
    if (result.items.isEmpty()) result.refusal = QStringLiteral("reason=no-items");
    return result;
}

DragPasteboard::DockItems DragPasteboard::dockItems(const QMimeData* data) { return dockItemsFromUrls(urls(data)); }

QString DragPasteboard::loggedName(const DockItem& item) {
    if (item.is<DockItem::Url>()) return QStringLiteral("<link>");
    return item.displayName();
}

QString DragPasteboard::loggedNames(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(loggedName(item));
    return names.join(u',');
}

QString DragPasteboard::describe(const QMimeData* data) {
    const QStringList types = data ? data->formats() : QStringList();
    return QStringLiteral("types=[") + (types.isEmpty() ? QStringLiteral("none") : types.join(u',')) +
           QStringLiteral("] urls=") + QString::number(urls(data).size()) + QStringLiteral(" items=[") +
           loggedNames(dockItems(data).items) + u']';
}

}  // namespace varomint
