#pragma once

#include <QString>

namespace platform::x11 {

// Who a process is, as the desktop names it: from its XDG desktop entry when one matches, else
// from its window class and executable.
struct ApplicationIdentity {
    QString bundleIdentifier;  // the desktop entry's id ("org.gnome.Terminal"), else the executable's name
    QString name;
    QString iconName;     // a theme icon name or an absolute path; may be empty
    QString desktopFile;  // the matching .desktop file; empty when none matched
    QString executable;   // /proc/<pid>/exe
};

}  // namespace platform::x11
