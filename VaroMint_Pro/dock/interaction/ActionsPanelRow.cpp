#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace varomint {

namespace {

// The user's file manager as the platform reaches it.
class PlatformFileManager final : public ActionsPanelFileManager {
public:
    explicit PlatformFileManager(platform::Platform& platform) : platform_(platform) {}

    QString revealMenuTitle() override { return varomint::revealMenuTitle(platform_); }
    void revealInFileManager(const QUrl& url) override { varomint::revealInFileManager(platform_, url); }
    void openTrashInFileManager() override { varomint::openTrashInFileManager(platform_); }

private:
    platform::Platform& platform_;
};

}  // namespace

void replaceClipboard(std::unique_ptr<QMimeData> data) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->clear();
    clipboard->setMimeData(data.release());
}

ActionsPanelServices ActionsPanelServices::current() {
    platform::Platform& platform = platform::Platform::current();
    return {&platform, std::make_shared<PlatformFileManager>(platform)};
}

std::unique_ptr<QWidget> actionsPanelBody(const ActionsPanelSections& sections) {
    // The app actions panel's view draws the rows; each entry carries its row's place.
    QList<AppActionsPanelRows::Section> drawn;
    auto actions = std::make_shared<QList<std::function<void()>>>();
    for (const QList<ActionsPanelRow>& rows : sections) {
        if (rows.isEmpty()) continue;
        AppActionsPanelRows::Section section{AppActionsPanelRows::Section::Kind::extra, std::nullopt, {}};
        for (const ActionsPanelRow& row : rows) {
            section.entries << AppActionsPanelRows::Entry{AppActionsPanelRows::Row::extra, row.title, row.symbol,
                                                          row.isDestructive, QString::number(actions->size())};
            *actions << row.action;
        }
        drawn << section;
    }
    return std::make_unique<AppActionsPanelView>(drawn, [actions](const AppActionsPanelRows::Entry& entry) {
        bool ok = false;
        const qsizetype index = entry.extraId.toLongLong(&ok);
        if (!ok || index < 0 || index >= actions->size()) return;
        // A copy: the action may close the panel that holds this list.
        const std::function<void()> action = actions->at(index);
        if (action) action();
    });
}

ActionsPanelRow revealRow(const QUrl& url, std::function<void()> dismiss, const ActionsPanelServices& services) {
    const std::shared_ptr<ActionsPanelFileManager> fileManager = services.fileManager;
    return {fileManager ? fileManager->revealMenuTitle()
                        : localizedText(u"Show in File Manager", u"Reveal file in the file manager menu action"),
            QStringLiteral("magnifyingglass"), false, [url, dismiss, fileManager] {
                if (fileManager) fileManager->revealInFileManager(url);
                if (dismiss) dismiss();
            }};
}

ActionsPanelRow copyPathRow(const QUrl& url, std::function<void()> dismiss) {
    return {localizedText(u"Copy Path", u"Action to copy file path to clipboard"), QStringLiteral("doc.on.clipboard"),
            false, [url, dismiss] {
                auto data = std::make_unique<QMimeData>();
                data->setText(url.isLocalFile() ? platform::shownPath(platform::filePathOfUrl(url)) : url.path());
                replaceClipboard(std::move(data));
                if (dismiss) dismiss();
            }};
}

ActionsPanelRow copyFileRow(const QUrl& url, std::function<void()> dismiss) {
    return {localizedText(u"Copy File", u"Action to copy file to clipboard"), QStringLiteral("doc.on.doc"), false,
            [url, dismiss] {
                auto data = std::make_unique<QMimeData>();
                data->setUrls({url});
                replaceClipboard(std::move(data));
                if (dismiss) dismiss();
            }};
}

}  // namespace varomint
