#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {
class Queue;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class ScreenFunctionsState;

// Runs a gesture's or a middle click's action on a running application, and the application
// operations the actions panel shares with it. Window operations go one window after the other;
// one that fails is skipped. A relaunch opens the application again only once it has ended; one
// that does not end within the wait is reported and left running. [main]
class IconGestureActionPerformer {
public:
    struct Services {
        // Tells the user an action could not be done; empty: the debug log only.
        std::function<void(const QString& message)> report;
    };

    static constexpr auto kRelaunchPollInterval = std::chrono::milliseconds(100);
    static constexpr int kRelaunchPolls = 50;

    // `screenMemory`, the screen functions' memory the screen under the pointer is found with,
    // outlives the performer.
    IconGestureActionPerformer(platform::Queue& main, quellarix::Quellarix& facade, ScreenFunctionsState& screenMemory,
                               Services services);
    // The tasks still running end with it.
    ~IconGestureActionPerformer();
    IconGestureActionPerformer(const IconGestureActionPerformer&) = delete;
    IconGestureActionPerformer& operator=(const IconGestureActionPerformer&) = delete;

    // `showPreviews` shows the tile's window previews; empty when they are off.
    void perform(const platform::RunningApplicationRef& app, IconGestureAction action,
                 const std::function<void()>& showPreviews = {});

    // Hides a shown application and shows a hidden one.
    static void toggleHidden(const platform::RunningApplicationRef& app);
    void minimizeOrRestoreAllWindows(const platform::RunningApplicationRef& app);
    void closeAllWindows(const platform::RunningApplicationRef& app);
    void relaunchApplication(const platform::RunningApplicationRef& app);
    // Moves the application's windows that are neither minimized nor full screen to the current
    // desktop of the screen under the pointer, then activates it; nothing when the desktops
    // cannot be read or no window is left.
    void gatherWindowsToCurrentSpace(const platform::RunningApplicationRef& app);
    // Activates the application and sends it Command-N; where keys cannot reach one process, its
    // own new-window command; else reports that it cannot.
    void openNewWindow(const platform::RunningApplicationRef& app);
    // Reveals where the system's copy of the application lies; nothing when none is found.
    void showApplicationInFileManager(const platform::RunningApplicationRef& app);
    // App Exposé through the system Dock's item, read off the main thread, else the window
    // manager's overview of the application's windows; reports when the desktop has neither.
    void showExpose(const platform::RunningApplicationRef& app);

private:
    void start(platform::Task<void> task);
    void report(const QString& message) const;
    void reportUnavailable() const;
    // Whether the window manager's overview opened on these windows.
    static platform::Task<bool> showInOverview(QList<std::uint32_t> windowIds);

    platform::Queue& main_;
    std::shared_ptr<quellarix::Quellarix> facade_;
    ScreenFunctionsState& screenMemory_;
    Services services_;
    QList<platform::TaskHandle<void>> tasks_;
};

}  // namespace varomint
