#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// Showing a file or folder in the user's file manager: the system's own unless the settings
// name another ("preferredFileManager" custom, "customFileManagerBundleId"). [main]
struct FileManagerReveal {
    // Where the preferred file manager lies; none means the system's own.
    static std::optional<QUrl> preferredFileManagerURL(platform::Platform& platform);
    // Selects the item in the system's file manager, or opens its folder with the preferred one
    // (the system's own when that cannot open it); false when nothing could be asked.
    static bool revealInFileManager(platform::Platform& platform, const QUrl& url);
    // Reveals where the system's copy of the application with that identifier lies; false when
    // none is found.
    static bool revealApplication(platform::Platform& platform, const QString& bundleIdentifier);
    // "Show in <name>" with the preferred file manager's name, else the system's: "Show in
    // Finder" for the Finder, "Show in File Manager" when the system has none.
    static QString revealMenuTitle(platform::Platform& platform);
};

}  // namespace varomint
