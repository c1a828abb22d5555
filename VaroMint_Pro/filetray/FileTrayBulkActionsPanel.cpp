#include "VaroMint_Pro/filetray/FileTrayBulkActionsPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "Platform/ui/Alert.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QMimeData>

namespace varomint {

namespace {

QList<QUrl> urlsOf(const QList<FileItem>& files) {
    QList<QUrl> urls;
    urls.reserve(files.size());
    for (const FileItem& file : files) urls << file.originalURL();
    return urls;
}

// Asks when "fileTrayConfirmTrash" is on; true without asking when it is off.
bool confirmed(const QString& message, const QString& informative, const QString& button) {
    if (!Defaults::standard().get(SettingsKeys::fileTrayConfirmTrash())) return true;
    platform::Alert alert;
    alert.messageText = message;
    alert.informativeText = informative;
    alert.buttons = {button, localizedText(u"Cancel", u"Default cancel alert button")};
    return presentAlertModally(alert) == 1000;
}

}  // namespace

ActionsPanelSections FileTrayBulkActionsPanel::sections(const ActionsPanelServices& services) const {
    const FileTrayBulkActionsPanel panel = *this;
    const qint64 n = files.size();
    const auto title = [n](const char* format) {
        return safeLocalizedFormat(QString::fromUtf8(format), {FormatArgument(n)});
    };
    return {{{title("Open All (%lld)"), QStringLiteral("doc.on.doc"), false, [panel, services] { panel.openAll(services); }},
             {title("Send All to Device (%lld)"), QStringLiteral("wifi"), false, [panel] { panel.shareAll(); }},
             {title("Copy All (%lld)"), QStringLiteral("doc.on.doc"), false, [panel] { panel.copyAll(); }}},
            {{title("Trash All (%lld)"), QStringLiteral("trash"), true,
              [panel, services] { panel.confirmTrashAll(services); }},
             {title("Remove All (%lld)"), QStringLiteral("minus.circle"), true, [panel] { panel.confirmRemoveAll(); }}}};
}

std::unique_ptr<QWidget> FileTrayBulkActionsPanel::body(const ActionsPanelServices& services) const {
    return actionsPanelBody(sections(services));
}

void FileTrayBulkActionsPanel::openAll(const ActionsPanelServices& services) const {
    if (services.platform)
        for (const QUrl& url : urlsOf(files)) (void)services.platform->workspace().openURL(url);
    if (onDismiss) onDismiss();
}

void FileTrayBulkActionsPanel::shareAll() const {
    if (fileTrayState) fileTrayState->shareFiles(urlsOf(files));
    if (onDismiss) onDismiss();
}

void FileTrayBulkActionsPanel::copyAll() const {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urlsOf(files));
    replaceClipboard(std::move(data));
    if (onDismiss) onDismiss();
}

void FileTrayBulkActionsPanel::confirmTrashAll(const ActionsPanelServices& services) const {
    const qint64 n = files.size();
    if (!confirmed(localizedText(u"Trash All", u"Confirm trash all dialog title"),
                   safeLocalizedFormat(QStringLiteral("Are you sure you want to trash %lld files?"), {FormatArgument(n)}),
                   localizedText(u"Trash All", u"Confirm trash all button")))
        return;
    trashAll(services);
}

void FileTrayBulkActionsPanel::trashAll(const ActionsPanelServices& services) const {
    // One at a time, so that a file already gone does not keep the others.
    if (services.platform)
        for (const QUrl& url : urlsOf(files))
            if (url.isLocalFile()) moveToTrashOrTell(*services.platform, platform::filePathOfUrl(url));
    if (fileTrayState) fileTrayState->removeSelectedFiles();
    if (onDismiss) onDismiss();
}

void FileTrayBulkActionsPanel::confirmRemoveAll() const {
    const qint64 n = files.size();
    if (!confirmed(localizedText(u"Remove All", u"Confirm remove all dialog title"),
                   safeLocalizedFormat(QStringLiteral("Are you sure you want to remove %lld files from the tray?"),
                                       {FormatArgument(n)}),
                   localizedText(u"Remove All", u"Confirm remove all button")))
        return;
    if (fileTrayState) fileTrayState->removeSelectedFiles();
    if (onDismiss) onDismiss();
}

}  // namespace varomint
