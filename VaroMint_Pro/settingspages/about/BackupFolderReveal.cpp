#include "VaroMint_Pro/settingspages/about/BackupFolderReveal.h"

#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include <QUrl>

namespace varomint {

std::function<void(const QString&)> backupFolderReveal(platform::Platform& platform) {
    return [&platform](const QString& folder) { revealInFileManager(platform, QUrl::fromLocalFile(folder)); };
}

}  // namespace varomint
