#include "VaroMint_Pro/folders/ItemActionRows.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace varomint {

namespace {

// GNOME-family file managers paste files only from their own type; the URI list serves the rest.
constexpr QLatin1StringView kGnomeCopiedFiles{"x-special/gnome-copied-files"};

std::unique_ptr<DrawerActionRow> actionRow(QString title, QString symbol, std::function<void()> action) {
    return std::make_unique<DrawerActionRow>(DrawerActionRow::Options{
        .title = std::move(title),
        .action = std::move(action),
        .panelTextStyle = DrawerActionRow::currentTextStyle(),
        .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
        .iconContent = IconContent::sfSymbol(std::move(symbol)),
    });
}

void dismiss(const std::function<void()>& onDismiss) {
    if (onDismiss) onDismiss();
}

}  // namespace

void copyPathToClipboard(const QUrl& url) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(url.toLocalFile());
}

void copyFileToClipboard(const QUrl& url) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto data = std::make_unique<QMimeData>();
    data->setUrls({url});
    data->setData(kGnomeCopiedFiles, "copy\n" + url.toEncoded());
    clipboard->setMimeData(data.release());
}

std::unique_ptr<DrawerActionRow> revealActionRow(platform::Platform& platform, const QUrl& url,
                                                 std::function<void()> onDismiss) {
    return actionRow(varomint::revealMenuTitle(platform), QStringLiteral("magnifyingglass"),
                     [&platform, url, onDismiss = std::move(onDismiss)] {
                         varomint::revealInFileManager(platform, url);
                         dismiss(onDismiss);
                     });
}

std::unique_ptr<DrawerActionRow> copyPathActionRow(const QUrl& url, std::function<void()> onDismiss) {
    return actionRow(localizedText(u"Copy Path", u"Action to copy file path to clipboard"),
                     QStringLiteral("doc.on.clipboard"), [url, onDismiss = std::move(onDismiss)] {
                         copyPathToClipboard(url);
                         dismiss(onDismiss);
                     });
}

std::unique_ptr<DrawerActionRow> copyFileActionRow(const QUrl& url, std::function<void()> onDismiss) {
    return actionRow(localizedText(u"Copy File", u"Action to copy file to clipboard"), QStringLiteral("doc.on.doc"),
                     [url, onDismiss = std::move(onDismiss)] {
                         copyFileToClipboard(url);
                         dismiss(onDismiss);
                     });
}

void trashFileThenDismiss(platform::Platform& platform, const QUrl& url, const std::function<void()>& completion,
                          const std::function<void()>& onDismiss) {
    moveToTrash(platform, {url});
    if (completion) completion();
    dismiss(onDismiss);
}

}  // namespace varomint
