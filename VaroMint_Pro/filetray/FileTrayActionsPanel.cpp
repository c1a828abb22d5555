#include "VaroMint_Pro/filetray/FileTrayActionsPanel.h"

#include "VaroMint_Pro/filetray/ShareToDeviceTexts.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "Platform/ui/Alert.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QMimeData>

namespace varomint {

namespace {

std::function<void()> thenDismiss(std::function<void()> f, std::function<void()> dismiss) {
    return [f = std::move(f), dismiss = std::move(dismiss)] {
        if (f) f();
        if (dismiss) dismiss();
    };
}

}  // namespace

ActionsPanelSections FileTrayActionsPanel::sections(const ActionsPanelServices& services) const {
    const FileTrayActionsPanel panel = *this;
    const QUrl url = file.originalURL();
    const bool isFile = url.isLocalFile();
    platform::Platform* platform = services.platform;
    const auto open = thenDismiss([platform, url] {
        if (platform) (void)platform->workspace().openURL(url);
    }, onDismiss);

    QList<ActionsPanelRow> first;
    first << (isFile ? ActionsPanelRow{localizedText(u"Open", u"Action to open file"), QStringLiteral("doc"), false, open}
                     : ActionsPanelRow{localizedText(u"Open Link", u"Action to open web link"),
                                       QStringLiteral("safari"), false, open});
    const bool trayCopy = fileTrayState && fileTrayState->storage().isInsideTrayStorage(url);
    if (isFile && !trayCopy) first << revealRow(url, onDismiss, services);
    first << ActionsPanelRow{shareToDeviceName(), QStringLiteral("wifi"), false,
                             thenDismiss([state = fileTrayState, url] {
                                 if (state) state->shareFiles({url});
                             }, onDismiss)};
    if (isFile) {
        first << copyPathRow(url, onDismiss) << copyFileRow(url, onDismiss);
    } else {
        first << ActionsPanelRow{localizedText(u"Copy Link", u"Action to copy web link to clipboard"),
                                 QStringLiteral("doc.on.clipboard"), false, thenDismiss([url] {
                                     auto data = std::make_unique<QMimeData>();
                                     data->setText(url.toString(QUrl::FullyEncoded));
                                     replaceClipboard(std::move(data));
                                 }, onDismiss)};
    }

    QList<ActionsPanelRow> second;
    if (isFile)
        second << ActionsPanelRow{localizedText(u"Move to Trash", u"Action to move file to system Trash"),
                                  QStringLiteral("trash"), true, [panel, services] { panel.moveToTrash(services); }};
    if (allowsRemoveFromTray)
        second << ActionsPanelRow{localizedText(u"Remove from Tray", u"Action to remove file from tray"),
                                  QStringLiteral("minus.circle"), true, [panel] { panel.confirmRemoveFromTray(); }};
    return {first, second};
}

std::unique_ptr<QWidget> FileTrayActionsPanel::body(const ActionsPanelServices& services) const {
    return actionsPanelBody(sections(services));
}

void FileTrayActionsPanel::moveToTrash(const ActionsPanelServices& services) const {
    if (services.platform && file.originalURL().isLocalFile())
        moveToTrashOrTell(*services.platform, platform::filePathOfUrl(file.originalURL()));
    if (allowsRemoveFromTray) removeFromTray();
    if (onDismiss) onDismiss();
}

void FileTrayActionsPanel::removeFromTray() const {
    if (!fileTrayState) return;
    FileTrayStorage& storage = fileTrayState->storage();
    storage.removeStoredCopy(file.originalURL());
    storage.mutateAnimated([&storage, id = file.id()] { storage.removeFromList(id); });
}

void FileTrayActionsPanel::confirmRemoveFromTray() const {
    if (Defaults::standard().get(SettingsKeys::fileTrayConfirmTrash())) {
        platform::Alert alert;
        alert.messageText = localizedText(u"Remove from Tray", u"Confirm removal dialog title");
        alert.informativeText = localizedText(u"Are you sure you want to remove this file from the tray?",
                                              u"Confirm removal dialog message");
        alert.buttons = {localizedText(u"Remove", u"Confirm removal button"),
                         localizedText(u"Cancel", u"Default cancel alert button")};
        if (presentAlertModally(alert) != 1000) return;
    }
    removeFromTray();
    if (onDismiss) onDismiss();
}

}  // namespace varomint
