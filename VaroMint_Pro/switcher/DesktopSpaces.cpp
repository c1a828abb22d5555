#include "VaroMint_Pro/switcher/DesktopSpaces.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/spaces/CapturedWindowSpaces.h"
#include "Quellarix/spaces/WindowSpaces.h"

namespace varomint {

QList<DesktopSpace> desktopSpaces() {
    const auto displays = quellarix::WindowSpaces::managedDisplays();
    if (!displays) return {};
    const bool named = displays->size() > 1;
    QList<DesktopSpace> out;
    int number = 0;
    for (const quellarix::ManagedDisplay& display : *displays) {
        const std::optional<platform::Screen> screen =
            quellarix::WindowSpaces::screenForDisplay(display.displayIdentifier);
        for (const quellarix::ManagedSpace& space : display.spaces) {
            if (!space.isDesktop()) continue;
            DesktopSpace desktop;
            desktop.spaceID = space.id;
            desktop.number = ++number;
            desktop.isCurrent = space.isCurrent;
            desktop.screen = screen;
            if (named && screen) desktop.screenName = screen->localizedName;
            out.append(desktop);
        }
    }
    return out;
}

QList<quellarix::CapturedWindow> windowsToMove(quellarix::Quellarix& library,
                                               const platform::RunningApplicationRef& application) {
    QList<quellarix::CapturedWindow> out;
    if (!application) return out;
    if (const auto state = library.appWindowState(*application))
        for (const quellarix::CapturedWindow& window : state->windows())
            if (!window.isMinimized && !window.isFullscreen) out.append(window);
    return out;
}

platform::Task<void> moveAppWindowsToSpace(QList<quellarix::CapturedWindow> windows,
                                           std::optional<platform::Screen> screen, quint64 spaceID,
                                           platform::RunningApplicationRef application, bool activate) {
    for (const quellarix::CapturedWindow& window : windows) {
        if (screen) {
            const auto moved = co_await quellarix::CapturedWindowSpaces::moveToSpaceOnScreen(window, spaceID, *screen);
            (void)moved;
        } else {
            const auto moved = quellarix::CapturedWindowSpaces::moveToSpace(window, spaceID);
            (void)moved;
        }
    }
    if (activate && application) application->activate();
}

void moveWindowsToDesktop(quellarix::Quellarix& library, const platform::RunningApplicationRef& application,
                          const DesktopSpace& desktop, const std::function<void()>& onDismiss) {
    QList<quellarix::CapturedWindow> windows = windowsToMove(library, application);
    if (!windows.isEmpty())
        platform::spawn(platform::Platform::current().executor().main(),
                        moveAppWindowsToSpace(std::move(windows), desktop.screen, desktop.spaceID, application, false));
    if (onDismiss) onDismiss();
}

}  // namespace varomint
