#include "VaroMint_Pro/filetray/footer/FileTrayTopFileIcon.h"

#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QDir>

namespace varomint {

QString FileTrayTopFileIcon::iconId(const QUrl& originalURL) {
    return QStringLiteral("top-file-") + QDir::cleanPath(originalURL.toLocalFile());
}

void FileTrayTopFileIcon::openFile(platform::Platform& platform, const QUrl& originalURL) {
    if (Defaults::standard().get(SettingsKeys::fileTrayTapAction()) == FileTrayTapAction::showInFinder)
        revealInFileManager(platform, originalURL);
    else
        openURLWithWorkspace(platform, originalURL);
}

}  // namespace varomint
