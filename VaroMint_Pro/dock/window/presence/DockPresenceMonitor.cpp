#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/screens/Screens.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/windowserver/ExposeStateSignal.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QPointer>

#include <algorithm>

namespace varomint {

namespace {

bool isPending(const platform::WorkItem& work) { return work.isValid() && !work.isCancelled(); }

void cancel(platform::WorkItem& work) {
    work.cancel();
    work = {};
}

// A window a point short of the display on every side still covers it.
QRectF grownByOnePoint(const QRectF& rect) { return rect.adjusted(-1, -1, 1, 1); }

}  // namespace

DockPresenceMonitor::DockPresenceMonitor(platform::Platform& platform, ScreenFunctionsState& screenMemory,
                                         quellarix::Quellarix& facade, DockIntellihideMonitor& intellihide,
                                         QObject* parent)
    : QObject(parent),
      platform_(platform),
      facade_(facade),
      screens_(platform.screens(), screenMemory),
      intellihide_(intellihide),
      exposeSignal_(new quellarix::ExposeStateSignal(this)) {
    intellihide_.setOnStateInvalidated([self = QPointer(this)] {
        if (self) self->handleIntellihideInvalidation();
    });
    exposeSubscription_ = connect(exposeSignal_, &quellarix::ExposeStateSignal::events, this,
                                  &DockPresenceMonitor::handleExposeEvent);
    exposeSignal_->start();
}

DockPresenceMonitor::~DockPresenceMonitor() {
    intellihide_.setOnStateInvalidated({});
    stopEventSubscriptions();
    // Nothing scheduled may reach a monitor that is gone, a running burst included.
    cancel(exposeBurstWork_);
    cancel(exposeWatchWork_);
}

platform::WorkItem DockPresenceMonitor::postAfter(std::chrono::milliseconds delay,
                                                  void (DockPresenceMonitor::*work)()) {
    return platform_.executor().main().postAfter(delay, [self = QPointer(this), work] {
        if (self) (self->*work)();
    });
}

// --- Needs ---

bool DockPresenceMonitor::hasShowDesktopReason() const {
    return std::ranges::find(fullscreenReasons_, Reason::showDesktop) != fullscreenReasons_.cend();
}

bool DockPresenceMonitor::needsEventSubscriptions() const {
    return enabled_ || intellihide_.isActive() || showDesktopRequested_ || hasShowDesktopReason();
}

bool DockPresenceMonitor::needsWindowScan() const { return needsEventSubscriptions() || missionControlRevealWanted_; }

void DockPresenceMonitor::startEventSubscriptions() {
    if (windowEventSubscription_.isActive()) return;
    quellarix::Quellarix& facade = facade_;
    platform::Queue* main = &platform_.executor().main();
    processEventSubscription_ = facade.processEvents(this, [self = QPointer(this), main](const quellarix::ProcessEvent& event) {
        main->post([self, event] {
            if (self) self->handleProcessEvent(event);
        });
    });
    // The library sends window events from its own threads.
    windowEventSubscription_ = facade.windowEvents([self = QPointer(this), main](const quellarix::WindowEvent& event) {
        main->post([self, event] {
            if (self) self->handleWindowEvent(event);
        });
    });
}

void DockPresenceMonitor::stopEventSubscriptions() {
    disconnect(processEventSubscription_);
    processEventSubscription_ = {};
    windowEventSubscription_.cancel();
    windowEventSubscription_ = {};
    cancel(recomputeWork_);
    cancel(settleWork_);
    inSpaceTransition_ = false;
}

void DockPresenceMonitor::updateEventSubscriptions() {
    if (needsEventSubscriptions()) startEventSubscriptions();
    else stopEventSubscriptions();
}

// --- Scan ---

QList<QRectF> DockPresenceMonitor::displayRectangles() const {
    QList<QRectF> rectangles;
    for (const platform::Screen& screen : screens_.screens()) rectangles.append(screens_.displayBounds(screen));
    return rectangles;
}

WindowListScan DockPresenceMonitor::scanOnScreenWindows() const {
    platform::WindowServer& server = platform_.windowServer();
    const platform::Value list = server.copyWindowInfo(kWindowListOptions, 0);
    if (!list.isList()) return {};
    const qint32 dockLevel = server.windowLevelForKey(platform::kCGDockWindowLevelKey);
    return WindowListScan::fromWindowList(list, platform_.processInfo().processIdentifier(), dockLevel,
                                          displayRectangles());
}

// --- Reasons ---

bool DockPresenceMonitor::isFullscreenSpace(const platform::Screen& screen,
                                            const QList<quellarix::ManagedDisplay>& displays) const {
    const quint32 number = ScreenFunctions::displayID(screen);
    for (const quellarix::ManagedDisplay& display : displays) {
        const std::optional<platform::Screen> match = quellarix::WindowSpaces::screenForDisplay(display.displayIdentifier);
        if (!match || ScreenFunctions::displayID(*match) != number) continue;
        for (const quellarix::ManagedSpace& space : display.spaces)
            if (space.id == display.currentSpaceID) return space.type == kFullscreenSpaceType;
        return false;
    }
    return false;
}

QMap<QString, DockPresenceMonitor::Reason> DockPresenceMonitor::computeReasons(const WindowListScan& scan,
                                                                                bool checkSpaces,
                                                                                bool showDesktop) const {
    QList<quellarix::ManagedDisplay> managed;
    QList<QRectF> candidates;
    bool maximizedCount = false;
    if (checkSpaces) {
        managed = facade_.managedDisplays().value_or(QList<quellarix::ManagedDisplay>{});
        for (const OnScreenWindowEntry& entry : scan.entries)
            if (entry.alpha >= kCoveringMinimumAlpha) candidates.append(grownByOnePoint(entry.bounds));
        const Defaults& defaults = Defaults::standard();
        maximizedCount = defaults.get(SettingsKeys::hideInFullscreenMaximizedWindows()) &&
                         !defaults.get(SettingsKeys::avoidDockOverlap());
    }
    QMap<QString, Reason> reasons;
    for (const platform::Screen& screen : screens_.screens()) {
        const QString key = screens_.stableIdentifier(screen);
        if (checkSpaces) {
            if (isFullscreenSpace(screen, managed)) {
                reasons.insert(key, Reason::fullscreenSpace);
                continue;
            }
            const QRectF display = screens_.displayBounds(screen);
            if (!display.isEmpty()) {
                const double topInset = std::max(0.0, screen.frame.bottom() - screen.visibleFrame.bottom());
                const QRectF belowMenuBar(display.x(), display.y() + topInset, display.width(),
                                          display.height() - topInset);
                const bool covered = std::ranges::any_of(candidates, [&](const QRectF& candidate) {
                    return candidate.contains(display) || (maximizedCount && candidate.contains(belowMenuBar));
                });
                if (covered) {
                    reasons.insert(key, Reason::coveringWindow);
                    continue;
                }
            }
        }
        if (showDesktop) reasons.insert(key, Reason::showDesktop);
    }
    return reasons;
}

// --- Recompute ---

void DockPresenceMonitor::recompute() {
    const WindowListScan scan = needsWindowScan() ? scanOnScreenWindows() : WindowListScan{};
    if (missionControlActive_ != scan.missionControlVisible) {
        missionControlActive_ = scan.missionControlVisible;
        emit missionControlActiveChanged(missionControlActive_);
    }
    // A show desktop is recognised only after a request, and then followed until it ends.
    const bool showDesktop = showDesktopRequested_ ? scan.allWindowsOffscreen
                                                   : scan.allWindowsOffscreen && hasShowDesktopReason();
    QMap<QString, Reason> reasons = computeReasons(scan, enabled_ && !scan.missionControlVisible, showDesktop);
    // While the spaces slide, a covering window may briefly leave the list.
    if (inSpaceTransition_ && !scan.missionControlVisible) {
        for (auto it = fullscreenReasons_.cbegin(); it != fullscreenReasons_.cend(); ++it)
            if (it.value() == Reason::coveringWindow && !reasons.contains(it.key()))
                reasons.insert(it.key(), Reason::coveringWindow);
    }
    if (reasons != fullscreenReasons_) {
        fullscreenReasons_ = std::move(reasons);
        emit fullscreenReasonsChanged();
        const QList<QString> keys = fullscreenReasons_.keys();
        const QSet<QString> displays(keys.cbegin(), keys.cend());
        if (displays != fullscreenDisplays_) {
            fullscreenDisplays_ = displays;
            emit fullscreenDisplaysChanged();
        }
    }
    updateExposeWatch();
    feedIntellihide(scan);
}

void DockPresenceMonitor::feedIntellihide(const WindowListScan& scan) {
    if (!intellihide_.isActive()) return;
    QList<QRectF> frames;
    for (const OnScreenWindowEntry& entry : scan.entries)
        if (entry.alpha > kIntellihideMinimumAlpha) frames.append(entry.bounds);
    intellihide_.recomputeIntellihideOverlap(frames);
}

void DockPresenceMonitor::scheduleRecompute() {
    if (intellihide_.isActive()) {
        if (isPending(recomputeWork_)) return;
        recomputeWork_ = postAfter(kThrottleDelay, &DockPresenceMonitor::runScheduledRecompute);
        return;
    }
    cancel(recomputeWork_);
    recomputeWork_ = postAfter(kDebounceDelay, &DockPresenceMonitor::runScheduledRecompute);
}

void DockPresenceMonitor::runScheduledRecompute() {
    recomputeWork_ = {};
    recompute();
}

// --- Exposé burst and watch ---

void DockPresenceMonitor::startExposeBurst() {
    cancel(exposeBurstWork_);
    exposeBurstActive_ = true;
    exposeBurstPollsLeft_ = kBurstPolls;
    pollExposeBurst();
}

void DockPresenceMonitor::pollExposeBurst() {
    --exposeBurstPollsLeft_;
    recompute();
    if (exposeBurstPollsLeft_ <= 0) {
        exposeBurstWork_ = {};
        exposeBurstActive_ = false;
        recompute();
        return;
    }
    exposeBurstWork_ = postAfter(kBurstInterval, &DockPresenceMonitor::pollExposeBurst);
}

void DockPresenceMonitor::handleExposeEvent(quellarix::ExposeEvent) {
    if (needsEventSubscriptions() || missionControlRevealWanted_) startExposeBurst();
}

void DockPresenceMonitor::noteShowDesktopRequested() {
    showDesktopRequested_ = true;
    startExposeBurst();
}

void DockPresenceMonitor::updateExposeWatch() {
    const bool showDesktop = hasShowDesktopReason();
    if (!showDesktop && !exposeBurstActive_) showDesktopRequested_ = false;
    if (!showDesktop && !missionControlActive_) {
        cancel(exposeWatchWork_);
        return;
    }
    if (isPending(exposeWatchWork_)) return;
    exposeWatchWork_ = postAfter(kWatchInterval, &DockPresenceMonitor::runWatchPoll);
}

void DockPresenceMonitor::runWatchPoll() {
    exposeWatchWork_ = {};
    recompute();
}

// --- Events ---

bool DockPresenceMonitor::windowCoversAnyDisplay(const QRectF& bounds) const {
    for (const QRectF& display : displayRectangles()) {
        if (display.isEmpty()) continue;
        const QRectF overlap = bounds.intersected(display);
        if (overlap.isEmpty()) continue;
        if (overlap.width() * overlap.height() >= kCoveringAreaFraction * display.width() * display.height())
            return true;
    }
    return false;
}

void DockPresenceMonitor::handleWindowEvent(const quellarix::WindowEvent& event) {
    using E = quellarix::WindowEvent;
    const bool alreadyWatching = intellihide_.isActive() || !fullscreenDisplays_.isEmpty();
    std::visit(
        [&](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, E::WindowAppeared> || std::is_same_v<T, E::WindowChanged>) {
                if (alreadyWatching || windowCoversAnyDisplay(payload.window.bounds)) scheduleRecompute();
            } else if constexpr (std::is_same_v<T, E::WindowDisappeared>) {
                if (alreadyWatching) scheduleRecompute();
            } else if constexpr (std::is_same_v<T, E::WindowActivityDetected>) {
                scheduleRecompute();
            }
        },
        event.payload);
}

void DockPresenceMonitor::handleProcessEvent(const quellarix::ProcessEvent& event) {
    using E = quellarix::ProcessEvent;
    std::visit(
        [&](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, E::ApplicationTerminated> || std::is_same_v<T, E::ApplicationActivated> ||
                          std::is_same_v<T, E::ApplicationDeactivated>) {
                if (intellihide_.isActive()) scheduleRecompute();
            } else if constexpr (std::is_same_v<T, E::SpaceChanged>) {
                beginSpaceTransition();
            }
        },
        event.payload);
}

void DockPresenceMonitor::beginSpaceTransition() {
    inSpaceTransition_ = true;
    recompute();
    cancel(settleWork_);
    settleWork_ = postAfter(kSpaceSettleDelay, &DockPresenceMonitor::endSpaceTransition);
}

void DockPresenceMonitor::endSpaceTransition() {
    settleWork_ = {};
    inSpaceTransition_ = false;
    recompute();
}

void DockPresenceMonitor::handleIntellihideInvalidation() {
    updateEventSubscriptions();
    scheduleRecompute();
}

}  // namespace varomint
