#include "VaroMint_Pro/filetray/footer/FileTrayFileIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/filetray/FileTrayActionsPanel.h"
#include "VaroMint_Pro/filetray/FileTrayBulkActionsPanel.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/keyboard/CommandKey.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

namespace varomint {

QString FileTrayFileIcon::iconId(const QUuid& id) {
    return QStringLiteral("tray-") + id.toString(QUuid::WithoutBraces).toUpper();
}

void FileTrayFileIcon::handleTap(const FileItem& file, FileTrayState* state, bool commandHeld,
                                 platform::Platform& platform) {
    if (commandHeld) {
        if (state) state->toggleSelection(file.id());
        return;
    }
    if (state) state->clearSelection();
    const QUrl& url = file.originalURL();
    if (url.isLocalFile() &&
        Defaults::standard().get(SettingsKeys::fileTrayTapAction()) == FileTrayTapAction::showInFinder) {
        revealInFileManager(platform, url);
        return;
    }
    (void)platform.workspace().openURL(url);
}

bool FileTrayFileIcon::showsBulkPanel(const FileItem& file, const FileTrayState& state) {
    return state.selectedFileIds().size() > 1 &&
           (state.selectedFileIds().contains(file.id()) || state.dragSelectedIds().contains(file.id()));
}

std::unique_ptr<QWidget> FileTrayFileIcon::actionsPanel(const FileItem& file, FileTrayState* state,
                                                        std::function<void()> dismiss) {
    if (state && showsBulkPanel(file, *state))
        return FileTrayBulkActionsPanel{.files = state->selectedFiles(), .fileTrayState = state, .onDismiss = std::move(dismiss)}
            .body();
    return FileTrayActionsPanel{.file = file, .fileTrayState = state, .onDismiss = std::move(dismiss),
                                .allowsRemoveFromTray = true}
        .body();
}

FooterFileIconCore::Fields FileTrayFileIcon::coreFields(const Fields& fields) {
    const FileItem file = fields.file;
    const QPointer<FileTrayState> state = fields.fileTrayState;
    return {.file = fields.file,
            .iconId = iconId(fields.file.id()),
            .state = fields.isSelected ? DockIconState::selected : DockIconState::running,
            .appearance = fields.appearance,
            .expansionController = fields.expansionController,
            .keepMagnificationWithPanels = fields.keepMagnificationWithPanels,
            .hoverIntentCoordinator = fields.hoverIntentCoordinator,
            .hoverStatusState = fields.hoverStatusState,
            .showsThumbnail = fields.showsThumbnail,
            .onTap = [file, state] { handleTap(file, state, isCommandKeyHeld(), platform::Platform::current()); },
            .onDrag = fields.onStartDrag,
            .onDragEnded = fields.onDragEnded,
            .panelContent = [file, state](std::function<void()> dismiss) {
                return actionsPanel(file, state, std::move(dismiss));
            }};
}

FooterFileIconCore* FileTrayFileIcon::create(const Fields& fields, FooterFileIconCore::Services services,
                                             QWidget* parent) {
    return new FooterFileIconCore(coreFields(fields), std::move(services), parent);
}

}  // namespace varomint
