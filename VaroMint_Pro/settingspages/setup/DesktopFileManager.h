#pragma once

#include <QString>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The file manager through which folders, revealed items and the Trash open: the application
// that the desktop's entries name as the handler of folders.
struct DesktopFileManager {
    // The application's name; none when no application handles folders.
    std::optional<QString> name;

    bool found() const { return name.has_value(); }

    static DesktopFileManager find(platform::Platform& platform);
};

}  // namespace varomint
