#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/ui/Alert.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QMimeData>

#include <chrono>

namespace varomint {

namespace {

// Runs `f`, then closes the panel.
std::function<void()> thenDismiss(std::function<void()> f, std::function<void()> dismiss) {
    return [f = std::move(f), dismiss = std::move(dismiss)] {
        if (f) f();
        if (dismiss) dismiss();
    };
}

}  // namespace

bool confirmsDockItemRemoval(const QString& displayName) {
    if (!Defaults::standard().get(SettingsKeys::confirmDockItemRemoval())) return true;
    platform::Alert alert;
    alert.messageText = safeLocalizedFormat(QStringLiteral("Remove %@ from Dock?"), {FormatArgument(displayName)});
    alert.informativeText = localizedText(u"This item will no longer be pinned to the dock.",
                                          u"Confirm dock item removal dialog message");
    alert.buttons = {localizedText(u"Remove", u"Confirm dock item removal button"),
                     localizedText(u"Cancel", u"Default cancel alert button")};
    return presentAlertModally(alert) == 1000;
}

ActionsPanelSections PinnedItemActionsPanel::sections(const ActionsPanelServices& services) const {
    const PinnedItemActionsPanel panel = *this;
    platform::Platform* platform = services.platform;
    const auto open = thenDismiss([panel, platform] {
        if (platform) openDockItem(*platform, panel.item);
    }, onDismiss);
    ActionsPanelSections result;
    if (const DockItem::Folder* folder = item.as<DockItem::Folder>()) {
        const QUrl url = QUrl::fromLocalFile(folder->path);
        QList<ActionsPanelRow> rows;
        if (folderAccessState != FolderAccessState::missing)
            rows << ActionsPanelRow{localizedText(u"Open", u"Action to open folder"), QStringLiteral("folder"), false,
                                    open};
        if (folderAccessState == FolderAccessState::accessible && folderContents && onShowFolderContents)
            rows << ActionsPanelRow{localizedText(u"Show Contents", u"Action to show folder contents"),
                                    QStringLiteral("square.grid.2x2"), false,
                                    [panel, services] { panel.showFolderContents(services); }};
        rows << revealRow(url, onDismiss, services) << copyPathRow(url, onDismiss);
        result << rows;
    } else if (const DockItem::File* file = item.as<DockItem::File>()) {
        const QUrl url = QUrl::fromLocalFile(file->path);
        result << QList<ActionsPanelRow>{
            {localizedText(u"Open", u"Action to open file"), QStringLiteral("doc"), false, open},
            {localizedText(u"Open With...", u"Action to open file with app chooser"), QStringLiteral("ellipsis.circle"),
             false, thenDismiss([platform, url] {
                 if (platform) (void)platform->workspace().activateFileViewerSelecting({url});
             }, onDismiss)},
            revealRow(url, onDismiss, services),
            copyPathRow(url, onDismiss),
            copyFileRow(url, onDismiss)};
    } else if (const DockItem::Url* link = item.as<DockItem::Url>()) {
        QList<ActionsPanelRow> rows{
            {localizedText(u"Open URL", u"Action to open URL"), QStringLiteral("globe"), false, open}};
        const QUrl parsed(link->urlString, QUrl::StrictMode);
        if (!link->urlString.isEmpty() && parsed.isValid())
            rows << ActionsPanelRow{localizedText(u"Copy URL", u"Action to copy URL to clipboard"),
                                    QStringLiteral("doc.on.doc"), false, thenDismiss([parsed] {
                                        auto data = std::make_unique<QMimeData>();
                                        data->setText(parsed.toString());
                                        replaceClipboard(std::move(data));
                                    }, onDismiss)};
        result << rows;
    } else {
        return result;
    }
    if (onRemove)
        result << QList<ActionsPanelRow>{{localizedText(u"Remove from Dock", u"Action to remove item from dock"),
                                          QStringLiteral("minus.circle"), true, [panel] { panel.confirmRemoval(); }}};
    return result;
}

std::unique_ptr<QWidget> PinnedItemActionsPanel::body(const ActionsPanelServices& services) const {
    return actionsPanelBody(sections(services));
}

void PinnedItemActionsPanel::showFolderContents(const ActionsPanelServices& services) const {
    if (onDismiss) onDismiss();
    if (!onShowFolderContents || !services.platform) return;
    // The panel is gone by then; the call runs on this copy.
    (void)services.platform->executor().main().postAfter(std::chrono::milliseconds(kShowContentsDelayMs),
                                                         [show = onShowFolderContents] { show(); });
}

void PinnedItemActionsPanel::confirmRemoval() const {
    if (!confirmsDockItemRemoval(item.displayName())) return;
    if (onRemove) onRemove();
    if (onDismiss) onDismiss();
}

}  // namespace varomint
