#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class ActiveWindowHider;
class DockExpansionController;
class DockSelectionState;
class OptimisticLaunchGate;
class PanelCoordinator;

// What a primary click on an application tile does, decided in one fixed order: selection,
// stashed windows, bound window, reopen, launch, then the click action. Window operations run
// as tasks on `main` through the facade; a toggle still running drops the next toggle click.
// The tasks hold only shared state and weak references, and go with the handler. [main]
class AppTileClickHandler {
public:
    // The settings the tile's builder hands it.
    struct Settings {
        DockClickAction clickAction = DockClickAction::cycleWindows;
        SingleWindowFallback singleWindowFallback = SingleWindowFallback::doNothing;
        bool dockPreviewHideOnIconClick = true;
    };

    // The tile's neighbours; any of them may be missing or gone.
    struct Services {
        QPointer<ActiveWindowHider> activeWindowHider;
        QPointer<DockSelectionState> selection;
        QPointer<DockExpansionController> expansion;
        QPointer<PanelCoordinator> panels;
        QPointer<OptimisticLaunchGate> optimisticLaunch;
        // The window cycler's click (brings the next window forward, launching when needed)
        // and its bound-window focus.
        std::function<void(const DockAppState&)> cycle;
        std::function<void(const DockAppState&)> activateWindowTile;
        // Moves the pointer into the focused window when its setting is on.
        std::function<void(const quellarix::CapturedWindow&)> centerMouseInFocusedWindow;
    };

    // One click as the tile sees it.
    struct Tap {
        DockAppState state;
        QString iconId;
        Settings settings;
        bool commandHeld = false;
    };

    // The pause before the windows brought back from the stash are focused.
    static constexpr auto kRestoreFocusDelay = std::chrono::milliseconds(120);

    AppTileClickHandler(platform::Queue& main, quellarix::Quellarix& facade, Services services);
    // Cancels the tasks still running: none of them acts for a tile that is gone.
    ~AppTileClickHandler();
    AppTileClickHandler(const AppTileClickHandler&) = delete;
    AppTileClickHandler& operator=(const AppTileClickHandler&) = delete;

    void handleTap(const Tap& tap);

    bool clickActionInFlight() const { return *inFlight_; }

private:
    struct Job;
    using Body = platform::Task<void> (*)(std::shared_ptr<Job>);

    void runClickAction(const Tap& tap, Body body);
    void start(platform::Task<void> task);

    static platform::Task<void> toggleAppWindows(std::shared_ptr<Job> job);
    static platform::Task<void> toggleSingleWindow(std::shared_ptr<Job> job);
    static platform::Task<void> hideAppWindows(std::shared_ptr<Job> job, QList<quellarix::CapturedWindow> windows);
    static platform::Task<void> hideSingleWindow(std::shared_ptr<Job> job, quellarix::CapturedWindow window);
    static platform::Task<void> focusRestoredWindow(std::shared_ptr<Job> job, std::optional<quint32> windowID);

    platform::Queue& main_;
    std::shared_ptr<quellarix::Quellarix> facade_;
    Services services_;
    // Shared with the running toggle, so a re-rendered tile sees the flag its task set.
    std::shared_ptr<bool> inFlight_ = std::make_shared<bool>(false);
    QList<platform::TaskHandle<void>> tasks_;
};

}  // namespace varomint
