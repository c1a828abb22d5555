#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/spaces/ManagedDisplay.h"
#include "Quellarix/system/ProcessEvent.h"
#include "Quellarix/windowserver/ExposeEvent.h"
#include "VaroMint_Pro/dock/window/presence/WindowListScan.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QString>

#include <chrono>

namespace platform {
class Platform;
}

namespace quellarix {
class ExposeStateSignal;
class Quellarix;
}

namespace varomint {

class DockIntellihideMonitor;

// Decides, per display (keyed by its stable identifier), whether the dock stays off it: a
// full-screen space, an opaque window of another application covering it, or a requested show
// desktop; and whether Mission Control is on screen. Reads the window server's on-screen window
// list itself, only when someone needs the answer, and follows the window library's window and
// process events only while they matter. One per running dock, shared by all dock windows;
// created after the intellihide monitor, whose window frames it feeds. Main thread.
class DockPresenceMonitor : public QObject {
    Q_OBJECT

public:
    enum class Reason { fullscreenSpace, coveringWindow, showDesktop };

    static constexpr std::chrono::milliseconds kThrottleDelay{80};     // while intellihide is active
    static constexpr std::chrono::milliseconds kDebounceDelay{250};
    static constexpr std::chrono::milliseconds kBurstInterval{60};
    static constexpr int kBurstPolls = 25;
    static constexpr std::chrono::milliseconds kWatchInterval{500};
    static constexpr std::chrono::milliseconds kSpaceSettleDelay{700};
    static constexpr quint32 kWindowListOptions = 17;  // on-screen only, without desktop elements
    static constexpr qint64 kFullscreenSpaceType = 4;
    static constexpr double kCoveringMinimumAlpha = 0.9;
    static constexpr double kIntellihideMinimumAlpha = 0.1;
    static constexpr double kCoveringAreaFraction = 0.85;

    // `intellihide` and `screenMemory` (the screen functions' memory the docks' display keys
    // come from) must outlive the monitor; this takes over intellihide's onStateInvalidated.
    DockPresenceMonitor(platform::Platform& platform, ScreenFunctionsState& screenMemory, quellarix::Quellarix& facade,
                        DockIntellihideMonitor& intellihide, QObject* parent = nullptr);
    ~DockPresenceMonitor() override;

    // --- Published ---
    // Exactly the keys of fullscreenReasons.
    const QSet<QString>& fullscreenDisplays() const { return fullscreenDisplays_; }
    const QMap<QString, Reason>& fullscreenReasons() const { return fullscreenReasons_; }
    bool missionControlActive() const { return missionControlActive_; }

    // --- Pushed by the readers ---
    // "hideInFullscreen": only with it on are full-screen spaces and covering windows judged.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // A container wants its hidden dock revealed during Mission Control.
    bool missionControlRevealWanted() const { return missionControlRevealWanted_; }
    void setMissionControlRevealWanted(bool wanted) { missionControlRevealWanted_ = wanted; }

    // --- Operations ---
    // One evaluation now; publishes what changed.
    void recompute();
    // A recompute a little later: throttled while intellihide is active, debounced otherwise.
    void scheduleRecompute();
    // The show-desktop widget is about to ask the system to show the desktop.
    void noteShowDesktopRequested();
    bool needsEventSubscriptions() const;
    bool needsWindowScan() const;
    void startEventSubscriptions();
    void stopEventSubscriptions();
    // Starts or stops the event subscriptions, whichever needsEventSubscriptions asks for.
    void updateEventSubscriptions();

    // --- State others may look at ---
    bool hasEventSubscriptions() const { return windowEventSubscription_.isActive(); }
    bool showDesktopRequested() const { return showDesktopRequested_; }
    bool exposeBurstActive() const { return exposeBurstActive_; }
    bool inSpaceTransition() const { return inSpaceTransition_; }

    void handleWindowEvent(const quellarix::WindowEvent& event);
    void handleProcessEvent(const quellarix::ProcessEvent& event);
    void handleExposeEvent(quellarix::ExposeEvent event);

signals:
    void fullscreenDisplaysChanged();
    void fullscreenReasonsChanged();
    void missionControlActiveChanged(bool active);

private:
    WindowListScan scanOnScreenWindows() const;
    QList<QRectF> displayRectangles() const;
    QMap<QString, Reason> computeReasons(const WindowListScan& scan, bool checkSpaces, bool showDesktop) const;
    bool isFullscreenSpace(const platform::Screen& screen, const QList<quellarix::ManagedDisplay>& displays) const;
    bool windowCoversAnyDisplay(const QRectF& bounds) const;
    void feedIntellihide(const WindowListScan& scan);
    void startExposeBurst();
    void pollExposeBurst();
    void updateExposeWatch();
    void beginSpaceTransition();
    void endSpaceTransition();
    void runScheduledRecompute();
    void runWatchPoll();
    void handleIntellihideInvalidation();
    bool hasShowDesktopReason() const;
    platform::WorkItem postAfter(std::chrono::milliseconds delay, void (DockPresenceMonitor::*work)());

    platform::Platform& platform_;
    quellarix::Quellarix& facade_;
    const ScreenFunctions screens_;
    DockIntellihideMonitor& intellihide_;
    QSet<QString> fullscreenDisplays_;
    QMap<QString, Reason> fullscreenReasons_;
    bool missionControlActive_ = false;
    bool enabled_ = false;
    bool showDesktopRequested_ = false;
    bool missionControlRevealWanted_ = false;
    quellarix::ExposeStateSignal* exposeSignal_ = nullptr;  // child
    platform::WorkItem exposeBurstWork_;
    bool exposeBurstActive_ = false;
    int exposeBurstPollsLeft_ = 0;
    platform::WorkItem exposeWatchWork_;
    QMetaObject::Connection exposeSubscription_;
    platform::Subscription windowEventSubscription_;
    QMetaObject::Connection processEventSubscription_;
    platform::WorkItem recomputeWork_;
    platform::WorkItem settleWork_;
    bool inSpaceTransition_ = false;
};

}  // namespace varomint
