#pragma once

#include <QString>

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// How the automatic backups' folder is shown: selected in the user's preferred file manager.
std::function<void(const QString&)> backupFolderReveal(platform::Platform& platform);

}  // namespace varomint
