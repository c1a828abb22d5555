#pragma once

#include <QStringView>

#include <optional>

namespace platform {

// The desktops whose own tools the program knows by name.
enum class DesktopFamily { gnome, kde, xfce };

// The first known desktop that `currentDesktop` names (XDG_CURRENT_DESKTOP: colon-separated,
// any case; "ubuntu:GNOME" is GNOME); none for another desktop or a plain window manager.
std::optional<DesktopFamily> knownDesktop(QStringView currentDesktop);

}  // namespace platform
