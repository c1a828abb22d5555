#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/CommandTabState.h"
#include "Platform/sim/DockItemState.h"
#include "Platform/sim/DockState.h"
#include "Platform/sim/DesktopEvent.h"
#include "Platform/sim/SpaceState.h"
#include "Platform/sim/ClockSettings.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/PermissionState.h"
#include "Platform/sim/PrivateSpaceState.h"
#include "Platform/sim/SelfState.h"
#include "Platform/sim/WindowState.h"

#include <QList>
#include <QString>

#include <expected>
#include <memory>
#include <optional>
#include <utility>

namespace platform {
class Clock;
class Executor;
class VirtualClock;
}

namespace platform::sim {

class Faults;
class Journal;
struct Scenario;

// The simulated desktop's model: the program itself, the clock settings, the displays and their
// spaces, the running applications with their windows in one front-to-back order, the
// frontmost application, and the privacy table; with the journal of outward effects and the
// fault table the simulated areas consult. Thread-safe: one mutex guards the model, reads
// return copies, and nothing is called back while it is held.
//
// Spaces: a display the scenario gives no spaces gets one user space; generated ids follow the
// highest given one (1, 2, ... in display order when there are none), and a space without a
// uuid gets a stable one made from its id. A window with an empty space list is on every space
// (a sticky window). The order is the scenario's `windowOrder`, the windows it leaves out
// following in scenario order; without `frontmost` the owner of the front window is
// frontmost, if it is a regular application.
// Window accessibility element ids run from 1 to 65535 per process, are given in scenario
// order when windows join (load, launch, openWindow, addApplication) and are never issued
// twice to one pid during the desktop's life.
class Desktop {
public:
    // `virtualClock`, when given, is the clock behind `clock`: systemSleep moves it.
    explicit Desktop(const Clock& clock, VirtualClock* virtualClock = nullptr);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Replaces the model with the scenario's; `fallback` fills in what the scenario's `self`
    // leaves out. When the fallback pid (the real one) is taken by a scenario application, that
    // application moves to a free pid. On failure the model is unchanged.
    [[nodiscard]] std::expected<void, QString> load(const Scenario& scenario, const SelfState& fallback);

    Journal& journal();
    Faults& faults();
    // For objects that may outlive the platform (an open append file): they stop injecting once
    // the table is gone.
    std::weak_ptr<Faults> faultsHandle() const;

    QString scenarioName() const;
    SelfState self() const;
    ClockSettings clockSettings() const;

    QList<DisplayState> displays() const;
    // True when the displays follow the real screens ("fromQt").
    bool displaysFromQt() const;
    void setDisplays(QList<DisplayState> displays);

    PermissionState permissions() const;
    void setPermissions(const PermissionState& permissions);

    // In scenario order; the program itself among them.
    QList<ApplicationState> applications() const;
    std::optional<ApplicationState> application(qint64 pid) const;
    // The first application with that bundle identifier.
    std::optional<ApplicationState> applicationWithBundleIdentifier(const QString& bundleIdentifier) const;
    std::optional<WindowState> window(quint32 windowId) const;
    // Model edits without events (scenario set-up). Refused (false) when the pid is 0 or taken,
    // or one of its window ids is 0 or taken; windows that join go to the back of the order.
    bool addApplication(const ApplicationState& application);
    // Replaces the application with the same pid; the same rules for window ids. False when
    // there is none.
    bool updateApplication(const ApplicationState& application);
    bool removeApplication(qint64 pid);

    // --- Spaces, order and focus ---
    QList<DisplaySpacesState> spaces() const;
    void setSpaces(QList<DisplaySpacesState> spaces);
    // The spaces the displays show now.
    QList<quint64> currentSpaces() const;
    // Every window id, front to back.
    QList<quint32> windowOrder() const;
    // 0 when no application is frontmost.
    qint64 frontmostPid() const;
    // The window the application's focus is on (its frontmost unminimized window); 0: none.
    quint32 focusedWindow(qint64 pid) const;
    // Whether the window shows on screen now: not minimized, its application not hidden, on a
    // space a display shows (or on every space: no space list).
    bool isOnScreen(quint32 windowId) const;
    // The minimized windows of regular applications with their pids, in the order they were
    // minimized: what the Dock lists, and the list a desktop without one keeps.
    QList<std::pair<qint64, WindowState>> minimizedWindows() const;
    std::optional<WindowState> windowWithElement(qint64 pid, quint64 elementId) const;
    bool isSleeping() const;

    // --- The system Dock, the Command-Tab switcher, the lock screen ---
    // Nothing when the desktop has no Dock. Its application is applications()'s entry with
    // dock()->pid; the scenario's Dock section, else a running "com.apple.dock", makes one.
    std::optional<DockState> dock() const;
    // The Dock's item list in its order: kept tiles, then running regular applications without
    // one (not the program, which runs as an accessory application), then Handoff items, then
    // the minimized windows of regular applications in the order they were minimized.
    QList<DockItemState> dockItems() const;
    // The item with `serial`, if the Dock shows one.
    std::optional<DockItemState> dockItem(quint64 serial) const;
    CommandTabState commandTab() const;
    bool isScreenLocked() const;
    bool isScreensaverRunning() const;
    // Private spaces, by id.
    QList<PrivateSpaceState> privateSpaces() const;
    std::optional<PrivateSpaceState> privateSpace(quint64 space) const;
    // The spaces the window is on that a display lists (private spaces left out); empty for a
    // window on every space too, so ask window() to tell the two apart.
    QList<quint64> managedSpacesOf(quint32 windowId) const;
    // A window whose every space is private and not shown: it shows on no desktop.
    bool isStashed(quint32 windowId) const;

    // --- Driving the desktop: tests and the simulated areas change the model through these.
    // Each change is published (subscribe) after the lock is released; false when the target
    // does not exist or the change is refused. ---

    // Will-launch at once; finished launching after its launchDelay (at once when zero or
    // with no executor), then the windows it was given appear in front, in their order.
    // Launching does not activate. Refused when the pid is 0 or taken, or a window id taken
    // (window ids 0 are assigned).
    bool launchApplication(ApplicationState application);
    // A quit request: refused (false) when the application refuses to terminate. Its windows
    // go with it (applicationTerminated only, no windowDestroyed); when it was frontmost, the
    // owner of the front remaining window of a regular, shown application becomes frontmost.
    bool terminateApplication(qint64 pid);
    // Ends at once, without a request; otherwise as terminateApplication.
    bool crashApplication(qint64 pid);
    bool setActivationPolicy(qint64 pid, Application::ActivationPolicy policy);
    // Hiding the frontmost application passes activation on as termination does.
    bool setApplicationHidden(qint64 pid, bool hidden);
    // Makes it frontmost (shown, its windows brought to the front in their order), with its
    // front window focused and main: applicationActivated, then focusedWindowChanged and
    // mainWindowChanged. Nothing happens when it is frontmost and shown already.
    bool activateApplication(qint64 pid);
    bool setApplicationResponsive(qint64 pid, bool responsive);
    // Becomes its application's front window; ids and element ids 0 are assigned.
    bool openWindow(qint64 pid, WindowState window);
    bool closeWindow(quint32 windowId);
    bool setWindowMinimized(quint32 windowId, bool minimized);
    // Only the flag: no full-screen space is made.
    bool setWindowFullScreen(quint32 windowId, bool fullScreen);
    bool setWindowFrame(quint32 windowId, const QRectF& frame);
    bool setWindowTitle(quint32 windowId, const QString& title);
    // Raises the window to the front of its application and of the desktop, focused and main.
    bool raiseWindow(quint32 windowId);
    // Refused when a space is unknown (managed and private spaces are known); an empty list
    // puts the window on every space.
    bool setWindowSpaces(quint32 windowId, QList<quint64> spaces);
    // The display holding that space shows it.
    bool switchToSpace(quint64 space);
    // Will sleep, the clock moves on by `duration` of system sleep (on a virtual clock; a real
    // one cannot be told), then did wake. isSleeping() is true in between.
    void systemSleep(Duration duration);

    // The Dock. A badge of "" is a badge without a count; clearing an absent one is no change.
    bool setDockBadge(const QString& bundleIdentifier, const QString& label);
    bool clearDockBadge(const QString& bundleIdentifier);
    // Appends a Handoff item; its serial (0: no Dock).
    quint64 addHandoffItem(const QString& title, const QString& label);
    bool removeHandoffItem(quint64 serial);
    // `killall Dock`: the Dock process ends and a new one starts at once under a new pid, with
    // new item elements. Journalled "dock.restart" {oldPid, pid}. The new pid, 0: no Dock.
    qint64 restartDock();
    // An unresponsive Dock answers every accessibility request with the messaging timeout.
    bool setDockResponsive(bool responsive);

    // The Command-Tab switcher: shown with one tile per application (refused when a pid is not
    // running, the list is empty or the selection is outside it), the selection moved (refused
    // while hidden), dismissed (no change while hidden).
    bool showCommandTab(const QList<qint64>& apps, qsizetype selected = 0);
    bool selectCommandTab(qsizetype index);
    bool dismissCommandTab();

    // The lock screen and the screen saver; each change is posted as its distributed
    // notification, also when the state stays (the system posts them per event).
    void lockScreen();
    void unlockScreen();
    void startScreensaver();
    void stopScreensaver();

    // The user opens Mission Control: the window server's Exposé transition notifications.
    void missionControl();

    // Private spaces: ids from 1000001, never reused. A destroyed space's windows return to
    // the current space of the main display. Refused (false) for an unknown space.
    quint64 createPrivateSpace();
    bool setPrivateSpaceLevel(quint64 space, qint32 level);
    bool showPrivateSpace(quint64 space);
    bool destroyPrivateSpace(quint64 space);
    // Puts the windows on `space` (managed or private) and takes them off all their other
    // spaces. Refused when the space or a window is unknown; nothing moves then.
    bool moveWindowsToSpace(const QList<quint32>& windows, quint64 space);
    // When a change moves an application's focused window (the front unminimized one), it is
    // published as focusedWindowChanged and mainWindowChanged with the new window.

    // Model changes, on the thread that made them, after the lock is released. The simulated
    // areas subscribe; tests rarely need to.
    Subscription subscribe(Cb<const DesktopEvent&> callback);
    // Where delayed model changes (launch completion) are scheduled; set by the platform.
    void setExecutor(Executor* executor);

private:
    struct State;
    // Shared so that delayed work (launch completion) holds it weakly.
    std::shared_ptr<State> state_;
    std::unique_ptr<Journal> journal_;
    std::shared_ptr<Faults> faults_;
    VirtualClock* const virtualClock_;
};

}  // namespace platform::sim
