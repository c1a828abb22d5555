#include "VaroMint_Pro/previews/DockOverlapAvoidance.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/WindowEventStateStore.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <cmath>

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowOperationResult;
using namespace std::chrono_literals;

namespace {

constexpr auto kMouseButtonPoll = 50ms;
constexpr double kDisplaySlack = 8;
constexpr double kDeadZone = 0.5;
constexpr double kFlushReach = 6.0;
constexpr double kMinimumCorrectedExtent = 100;
constexpr double kSizeEchoTolerance = 2;
constexpr double kRecentResizeLifetime = 2.0;
constexpr double kVerificationTolerance = 8;
constexpr QLatin1StringView kStandardWindowSubrole{"AXStandardWindow"};

double secondsBetween(const QDateTime& from, const QDateTime& to) { return double(from.msecsTo(to)) / 1000.0; }

QString nilOr(const std::optional<quint32>& value) {
    return value ? QString::number(*value) : QStringLiteral("nil");
}

// The window's frame through accessibility (top-left coordinates); none when a read fails or the
// size is not positive and finite.
std::optional<QRectF> readFrame(const CapturedWindow& window) {
    const auto position = quellarix::position(window.axElement);
    const auto size = quellarix::size(window.axElement);
    if (!position || !*position || !size || !*size) return std::nullopt;
    const QPointF p = **position;
    const QSizeF s = **size;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(s.width()) || !std::isfinite(s.height()))
        return std::nullopt;
    if (!(s.width() > 0) || !(s.height() > 0)) return std::nullopt;
    return QRectF(p, s);
}

}  // namespace

DockOverlapAvoidance::DockOverlapAvoidance(platform::Platform& platform, ScreenFunctionsState& screenMemory,
                                           quellarix::Quellarix& facade, WindowEventStateStore& store,
                                           const PointerState& pointer)
    : platform_(platform), screenMemory_(screenMemory), facade_(facade), store_(store), pointer_(pointer) {}

DockOverlapAvoidance::~DockOverlapAvoidance() {
    for (const auto& task : std::as_const(store_.state().overlap.pendingTasksByWindowID)) task.cancel();
}

ScreenFunctions DockOverlapAvoidance::screenFunctions() const { return ScreenFunctions(platform_.screens(), screenMemory_); }

void DockOverlapAvoidance::update() {
    if (!Defaults::standard().get(K::avoidDockOverlap())) return;
    platform::spawn(platform_.executor().main(), passTask(QPointer<DockOverlapAvoidance>(this)));
}

platform::Task<void> DockOverlapAvoidance::runPass() { return passTask(QPointer<DockOverlapAvoidance>(this)); }

platform::Task<void> DockOverlapAvoidance::passTask(QPointer<DockOverlapAvoidance> self) {
    if (!self) co_return;
    const QList<CapturedWindow> windows = co_await self->facade_.allWindows();
    if (!self) co_return;
    for (const CapturedWindow& window : windows)
        if (!window.isMinimized && !window.isOwnerHidden) self->scheduleCheck(window.id);
}

void DockOverlapAvoidance::scheduleCheck(quint32 windowID, std::optional<Duration> delay,
                                         std::optional<int> retriesRemaining) {
    const quint64 generation = store_.state().overlap.generationsByWindowID.value(windowID, 0) + 1;
    const platform::TaskHandle<void> previous = store_.state().overlap.pendingTasksByWindowID.value(windowID);
    store_.mutate([&](WindowEventState& s) { s.overlap.generationsByWindowID.insert(windowID, generation); });
    previous.cancel();
    const platform::TaskHandle<void> task =
        platform::spawn(platform_.executor().main(),
                        runCheck(QPointer<DockOverlapAvoidance>(this), windowID, generation,
                                 delay.value_or(settleDelay), retriesRemaining.value_or(maxDeferredRetries)));
    store_.mutate([&](WindowEventState& s) { s.overlap.pendingTasksByWindowID.insert(windowID, task); });
}

platform::Task<void> DockOverlapAvoidance::runCheck(QPointer<DockOverlapAvoidance> self, quint32 windowID,
                                                    quint64 generation, Duration delay, int retriesRemaining) {
    if (!self) co_return;
    const auto isCurrent = [&self, windowID, generation] {
        return self && self->store_.state().overlap.generationsByWindowID.value(windowID, 0) == generation;
    };
    const auto settled = co_await platform::sleep(delay);
    (void)settled;
    for (;;) {
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled || !isCurrent()) co_return;
        if (self->pointer_.pressedMouseButtons() == 0) break;
        const auto polled = co_await platform::sleep(kMouseButtonPoll);
        (void)polled;
    }
    self->store_.mutate([&](WindowEventState& s) { s.overlap.pendingTasksByWindowID.remove(windowID); });
    const std::optional<CapturedWindow> window = co_await self->facade_.windowWithID(windowID);
    if (!window || !self) co_return;
    const bool retry = co_await self->correct(*window);
    if (retry && retriesRemaining > 0 && isCurrent())
        self->scheduleCheck(windowID, deferredRetryDelay, retriesRemaining - 1);
}

std::optional<platform::Screen> DockOverlapAvoidance::targetScreen(std::optional<quint32> owningDisplayID,
                                                                   const QRectF& windowFrame) const {
    const ScreenFunctions functions = screenFunctions();
    const QList<platform::Screen> screens = functions.screens();
    QList<platform::Screen> candidates;
    for (const platform::Screen& screen : screens) {
        const QRectF frame = dockScreenFrames_.value(functions.stableIdentifier(screen));
        if (!frame.isNull()) candidates.append(screen);
    }
    if (candidates.isEmpty()) return std::nullopt;
    const auto candidateWithDisplay = [&](quint32 display) -> std::optional<platform::Screen> {
        for (const platform::Screen& c : candidates)
            if (ScreenFunctions::displayID(c) == display) return c;
        return std::nullopt;
    };
    if (const auto largest = functions.screenWithLargestOverlap(screens, windowFrame))
        return candidateWithDisplay(ScreenFunctions::displayID(*largest));
    if (owningDisplayID) return candidateWithDisplay(*owningDisplayID);
    return std::nullopt;
}

QString DockOverlapAvoidance::screenDescription(const platform::Screen& screen, std::optional<quint32> owningDisplayID,
                                                const QRectF& frame) const {
    const ScreenFunctions functions = screenFunctions();
    return QStringLiteral("selected=%1 owningDisplayID=%2 intersections=[%3]")
        .arg(functions.logDescription(screen), nilOr(owningDisplayID), functions.overlapSummary(frame));
}

platform::Task<bool> DockOverlapAvoidance::correct(CapturedWindow window) {
    QPointer<DockOverlapAvoidance> self(this);
    const Defaults& d = Defaults::standard();
    if (d.get(K::enableAutoHide())) co_return false;
    const std::optional<QString> ownBundle = platform_.bundles().mainBundle().bundleIdentifier();
    if (window.ownerBundleID && ownBundle && *window.ownerBundleID == *ownBundle) co_return false;
    if (window.ownerBundleID && d.get(K::overlapAvoidanceExcludedApps()).contains(*window.ownerBundleID)) co_return false;
    if (isInFightBackoff(window.id)) co_return false;
    if (!window.subrole || *window.subrole != kStandardWindowSubrole) co_return false;
    if (const auto fullScreen = quellarix::isFullscreen(window.axElement); fullScreen && fullScreen->value_or(false))
        co_return true;
    const std::optional<QRectF> frame = readFrame(window);
    if (!frame) co_return false;
    if (!passesResizeCooldown(window.id, frame->size())) co_return true;
    const std::optional<platform::Screen> screen = targetScreen(window.owningDisplayID, *frame);
    if (!screen) co_return false;

    const ScreenFunctions functions = screenFunctions();
    const DisplayKey key = functions.displayKey(*screen);
    const DockPosition edge =
        resolveDockPositionForDisplay(key, d.get(K::displayDockPositionMapping()), d.get(K::dockPosition()));
    const QRectF dockFrame = dockScreenFrames_.value(key.stableIdentifier);
    if (dockFrame.isNull()) co_return false;
    const QRectF dock = quellarix::ScreenCoordinates::flipRect(dockFrame);
    const QString edgeName = toRaw(edge);
    const QRectF area = functions.displayBounds(*screen).adjusted(-kDisplaySlack, -kDisplaySlack, kDisplaySlack, kDisplaySlack);
    if (frame->intersected(area).isEmpty()) {
        debugLog(u"[VaroMint] overlapDisplaySkip",
                 QStringLiteral("%1: windowId=%2 reason=no selected display intersection window=%3 screen=%4 dockAX=%5 "
                                "cachedBounds=%6")
                     .arg(edgeName)
                     .arg(window.id)
                     .arg(ScreenFunctions::describe(*frame), screenDescription(*screen, window.owningDisplayID, *frame),
                          ScreenFunctions::describe(dock), ScreenFunctions::describe(window.bounds)));
        co_return false;
    }

    // The edge padding is the setting's default: the dock's own layout uses it for the gap.
    const double padding = K::dockEdgePadding().defaultValue();
    const bool flush = d.get(K::avoidDockOverlapFlush());
    const double clearance = flush ? 0 : padding;
    const double tolerance = flush ? padding + kFlushReach + kDeadZone : kDeadZone;
    QPointF origin = frame->topLeft();
    QSizeF size = frame->size();
    double overlap = 0;
    switch (edge) {
    case DockPosition::left: {
        const double line = dock.right() + clearance;
        overlap = line - frame->left();
        origin.setX(frame->x() + overlap);
        size.setWidth(frame->width() - overlap);
        break;
    }
    case DockPosition::right: {
        const double line = dock.left() - clearance;
        overlap = frame->right() - line;
        size.setWidth(frame->width() - overlap);
        break;
    }
    case DockPosition::bottom:
    case DockPosition::top: {
        const double line = dock.top() - clearance;
        overlap = frame->bottom() - line;
        size.setHeight(frame->height() - overlap);
        break;
    }
    }
    if (std::abs(overlap) <= kDeadZone || overlap < -tolerance) co_return false;
    if (size.width() <= kMinimumCorrectedExtent || size.height() <= kMinimumCorrectedExtent) co_return false;

    const auto& applied = store_.state().overlap.appliedResizesByWindowID;
    if (const auto it = applied.constFind(window.id); it != applied.constEnd()) {
        if (secondsBetween(it->date, platform_.clock().now()) < fightReassertWindow) {
            recordFightStrike(window.id, QStringLiteral("reasserted-frame"));
            if (isInFightBackoff(window.id)) co_return false;
        } else {
            store_.mutate([&](WindowEventState& s) { s.overlap.appliedResizesByWindowID.remove(window.id); });
        }
    }

    debugLog(u"[VaroMint] resizeOverlap",
             QStringLiteral("%1: windowId=%2 bundle=%3 screen=%4 cachedBounds=%5 axBefore=%6 dockAX=%7 targetOrigin=%8 "
                            "targetSize=%9")
                 .arg(edgeName)
                 .arg(window.id)
                 .arg(window.ownerBundleID.value_or(QStringLiteral("nil")),
                      screenDescription(*screen, window.owningDisplayID, *frame),
                      ScreenFunctions::describe(window.bounds), ScreenFunctions::describe(*frame),
                      ScreenFunctions::describe(dock), ScreenFunctions::describe(origin), ScreenFunctions::describe(size)));
    co_await applyFrame(window, origin, size);
    if (!self) co_return false;
    co_return co_await self->verifyCorrection(window, *screen, origin, size);
}

platform::Task<bool> DockOverlapAvoidance::verifyCorrection(CapturedWindow window, platform::Screen expectedScreen,
                                                            QPointF targetOrigin, QSizeF targetSize) {
    QPointer<DockOverlapAvoidance> self(this);
    const QRectF target(targetOrigin, targetSize);
    const auto waited = co_await platform::sleep(resizeVerifyDelay);
    (void)waited;
    if (!self) co_return false;
    const std::optional<QRectF> after = readFrame(window);
    if (!after) co_return false;
    const ScreenFunctions functions = screenFunctions();
    const std::optional<platform::Screen> final = functions.screenWithLargestOverlap(functions.screens(), *after);
    const bool ok = final && ScreenFunctions::displayID(*final) == ScreenFunctions::displayID(expectedScreen) &&
                    framesMatch(*after, target, kVerificationTolerance);
    const QString finalText = final ? functions.logDescription(*final) : QStringLiteral("nil");
    debugLog(u"[VaroMint] resizeOverlapResult",
             QStringLiteral("windowId=%1 status=%2 expected=%3 final=%4 owningDisplayID=%5 target=%6 axAfter=%7")
                 .arg(window.id)
                 .arg(ok ? QStringLiteral("ok") : QStringLiteral("correcting"), functions.logDescription(expectedScreen),
                      finalText, nilOr(window.owningDisplayID), ScreenFunctions::describe(target),
                      ScreenFunctions::describe(*after)));
    if (ok) {
        recordRecentResize(window.id, after->size());
        const RecentResize held{platform_.clock().now(), after->size()};
        store_.mutate([&](WindowEventState& s) { s.overlap.appliedResizesByWindowID.insert(window.id, held); });
        co_return false;
    }
    co_await applyFrame(window, targetOrigin, targetSize);
    const auto waitedAgain = co_await platform::sleep(resizeVerifyDelay);
    (void)waitedAgain;
    if (!self) co_return false;
    const std::optional<QRectF> corrected = readFrame(window);
    if (!corrected) {
        self->recordRecentResize(window.id, targetSize);
        co_return false;
    }
    self->recordRecentResize(window.id, corrected->size());
    const std::optional<platform::Screen> correctedScreen =
        functions.screenWithLargestOverlap(functions.screens(), *corrected);
    debugLog(u"[VaroMint] resizeOverlapCorrection",
             QStringLiteral("windowId=%1 expected=%2 final=%3 target=%4 axAfterCorrection=%5")
                 .arg(window.id)
                 .arg(functions.logDescription(expectedScreen),
                      correctedScreen ? functions.logDescription(*correctedScreen) : QStringLiteral("nil"),
                      ScreenFunctions::describe(target), ScreenFunctions::describe(*corrected)));
    if (framesMatch(*corrected, target, kVerificationTolerance)) {
        const RecentResize held{self->platform_.clock().now(), corrected->size()};
        self->store_.mutate([&](WindowEventState& s) { s.overlap.appliedResizesByWindowID.insert(window.id, held); });
        co_return false;
    }
    self->recordFightStrike(window.id, QStringLiteral("refused-correction"));
    co_return true;
}

// --- Placement ---

bool DockOverlapAvoidance::framesMatch(const QRectF& a, const QRectF& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

platform::Task<void> DockOverlapAvoidance::applyFrame(CapturedWindow window, QPointF origin, QSizeF size) {
    const WindowOperationResult<> first = co_await window.setPosition(origin);
    (void)first;
    const auto slept = co_await platform::sleep(resizePreMoveDelay);
    (void)slept;
    const WindowOperationResult<> second = co_await window.setPosition(origin);
    if (!second) co_return;
    const WindowOperationResult<> resized = co_await window.setSize(size);
    (void)resized;
}

// --- Memory of corrections and fights ---

bool DockOverlapAvoidance::passesResizeCooldown(quint32 windowID, QSizeF size) const {
    const auto& recent = store_.state().overlap.recentResizesByWindowID;
    const auto it = recent.constFind(windowID);
    if (it == recent.constEnd()) return true;
    if (!(secondsBetween(it->date, platform_.clock().now()) < resizeCooldown)) return true;
    return !(std::abs(size.width() - it->targetSize.width()) <= kSizeEchoTolerance &&
             std::abs(size.height() - it->targetSize.height()) <= kSizeEchoTolerance);
}

void DockOverlapAvoidance::recordRecentResize(quint32 windowID, QSizeF size) {
    const QDateTime now = platform_.clock().now();
    store_.mutate([&](WindowEventState& s) {
        auto& recent = s.overlap.recentResizesByWindowID;
        recent.insert(windowID, RecentResize{now, size});
        for (auto it = recent.begin(); it != recent.end();)
            it = secondsBetween(it->date, now) >= kRecentResizeLifetime ? recent.erase(it) : std::next(it);
    });
}

void DockOverlapAvoidance::recordFightStrike(quint32 windowID, const QString& reason) {
    const QDateTime now = platform_.clock().now();
    WindowEventState::OverlapFight fight = store_.state().overlap.fightsByWindowID.value(
        windowID, WindowEventState::OverlapFight{0, now, std::nullopt});
    if (secondsBetween(fight.lastStrikeDate, now) > fightStrikeWindow)
        fight.strikes = 1;
    else
        fight.strikes += 1;
    fight.lastStrikeDate = now;
    if (fight.strikes < fightStrikeLimit) {
        debugLog(u"[VaroMint] overlapFightStrike",
                 QStringLiteral("windowId=%1 reason=%2 strikes=%3").arg(windowID).arg(reason).arg(fight.strikes));
    } else {
        fight.backoffUntil = now.addMSecs(qint64(fightBackoff * 1000));
        debugLog(u"[VaroMint] overlapFightBackoff", QStringLiteral("windowId=%1 reason=%2 strikes=%3 backoffSeconds=%4")
                                                        .arg(windowID)
                                                        .arg(reason)
                                                        .arg(fight.strikes)
                                                        .arg(qint64(fightBackoff)));
    }
    store_.mutate([&](WindowEventState& s) { s.overlap.fightsByWindowID.insert(windowID, fight); });
}

bool DockOverlapAvoidance::isInFightBackoff(quint32 windowID) {
    const auto& fights = store_.state().overlap.fightsByWindowID;
    const auto it = fights.constFind(windowID);
    if (it == fights.constEnd() || !it->backoffUntil) return false;
    if (platform_.clock().now() < *it->backoffUntil) return true;
    store_.mutate([&](WindowEventState& s) { s.overlap.fightsByWindowID.remove(windowID); });
    return false;
}

void DockOverlapAvoidance::clearWindow(quint32 windowID) {
    const platform::TaskHandle<void> pending = store_.state().overlap.pendingTasksByWindowID.value(windowID);
    pending.cancel();
    store_.mutate([&](WindowEventState& s) {
        s.overlap.pendingTasksByWindowID.remove(windowID);
        s.overlap.generationsByWindowID.remove(windowID);
        s.overlap.recentResizesByWindowID.remove(windowID);
        s.overlap.lastObservedBoundsByWindowID.remove(windowID);
        s.overlap.appliedResizesByWindowID.remove(windowID);
        s.overlap.fightsByWindowID.remove(windowID);
    });
}

void DockOverlapAvoidance::reset() {
    for (const auto& task : std::as_const(store_.state().overlap.pendingTasksByWindowID)) task.cancel();
    store_.mutate([](WindowEventState& s) {
        s.overlap.pendingTasksByWindowID.clear();
        s.overlap.generationsByWindowID.clear();
        s.overlap.recentResizesByWindowID.clear();
        s.overlap.appliedResizesByWindowID.clear();
        s.overlap.fightsByWindowID.clear();
    });
}

}  // namespace varomint
