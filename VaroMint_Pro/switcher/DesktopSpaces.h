#pragma once

#include "Platform/exec/Task.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

// A user desktop as the move-to-desktop panel lists it, numbered from 1 over all displays.
struct DesktopSpace {
    quint64 spaceID = 0;
    int number = 0;
    bool isCurrent = false;
    std::optional<platform::Screen> screen;
    // The display's name, given only when more than one display is managed.
    std::optional<QString> screenName;

    bool operator==(const DesktopSpace&) const = default;
};

// The desktops of every managed display in the window server's order; full-screen and other
// spaces are neither listed nor numbered. Empty when the displays cannot be read.
QList<DesktopSpace> desktopSpaces();

// The application's windows that are neither minimized nor full screen, in the library's order.
QList<quellarix::CapturedWindow> windowsToMove(quellarix::Quellarix& library,
                                               const platform::RunningApplicationRef& application);

// Moves each window to the space (placing it on the screen's visible frame when it lies off that
// screen's display); one window's failure never stops the others. Activates the application at
// the end when asked.
platform::Task<void> moveAppWindowsToSpace(QList<quellarix::CapturedWindow> windows,
                                           std::optional<platform::Screen> screen, quint64 spaceID,
                                           platform::RunningApplicationRef application, bool activate);

// The tap on a desktop row: starts moving the application's movable windows there (not
// awaited) and then runs `onDismiss`.
void moveWindowsToDesktop(quellarix::Quellarix& library, const platform::RunningApplicationRef& application,
                          const DesktopSpace& desktop, const std::function<void()>& onDismiss);

}  // namespace varomint
