#include "VaroMint_Pro/filetray/footer/FileTrayTopFileIcon.h"

#include "VaroMint_Pro/filetray/FileTrayActionsPanel.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"
#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/files/NativePath.h"

#include <QDir>
#include <QMimeData>

namespace varomint {

QString FileTrayTopFileIcon::iconId(const QUrl& originalURL) {
    return QStringLiteral("top-file-") + QDir::cleanPath(platform::filePathOfUrl(originalURL));
}

void FileTrayTopFileIcon::openFile(platform::Platform& platform, const QUrl& originalURL) {
    if (Defaults::standard().get(SettingsKeys::fileTrayTapAction()) == FileTrayTapAction::showInFinder)
        revealInFileManager(platform, originalURL);
    else
        openURLWithWorkspace(platform, originalURL);
}

FooterFileIconCore* FileTrayTopFileIcon::make(const FileItem& file, const FileTrayPinnedFolderSectionInputs& section,
                                              platform::Platform& platform) {
    const QUrl url = file.originalURL();
    const QPointer<FileTrayState> state = section.fileTrayState;
    FooterFileIconCore::Fields fields{
        .file = file,
        .iconId = iconId(url),
        .state = DockIconState::running,
        .appearance = section.appearance,
        .expansionController = section.expansionController,
        .keepMagnificationWithPanels = section.keepMagnificationWithPanels,
        .hoverIntentCoordinator = section.hoverIntentCoordinator,
        .hoverStatusState = section.hoverStatusState,
        .showsThumbnail = section.showsThumbnails,
        .onTap = [&platform, url] { openFile(platform, url); },
        .onDrag =
            [url] {
                auto mime = std::make_unique<QMimeData>();
                mime->setUrls({url});
                return mime;
            },
        .onDragEnded = {},
        .panelContent =
            [file, state](std::function<void()> dismiss) {
                return FileTrayActionsPanel{.file = file,
                                            .fileTrayState = state,
                                            .onDismiss = std::move(dismiss),
                                            .allowsRemoveFromTray = false}
                    .body();
            },
    };
    return new FooterFileIconCore(std::move(fields), section.tileServices);
}

}  // namespace varomint
