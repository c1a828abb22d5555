#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnifiedGeometry.h"
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace varomint {

namespace {

constexpr double kNegativeInfinity = -std::numeric_limits<double>::infinity();
constexpr double kSteadySpeed = 80;
constexpr double kEntrySpeed = 18;
constexpr double kEaseSpeed = 10;
constexpr double kFrameStepCap = 1.0 / 30;
constexpr double kFirstFrameStep = 1.0 / 120;
constexpr double kPointerExitDelay = 0.09;
constexpr double kHopPeriod = 0.42;

double along(const QPointF& p, DockPosition position) { return isHorizontal(position) ? p.x() : p.y(); }
double across(const QPointF& p, DockPosition position) { return isHorizontal(position) ? p.y() : p.x(); }
double alongMin(const QRectF& r, DockPosition position) { return isHorizontal(position) ? r.left() : r.top(); }
double alongMax(const QRectF& r, DockPosition position) { return isHorizontal(position) ? r.right() : r.bottom(); }
double acrossMin(const QRectF& r, DockPosition position) { return isHorizontal(position) ? r.top() : r.left(); }
double acrossMax(const QRectF& r, DockPosition position) { return isHorizontal(position) ? r.bottom() : r.right(); }

// Runs a slot callback from a copy: the tile may unregister, and so destroy the original, inside it.
template <typename Fn, typename... Args>
void callSafely(const Fn& fn, Args... args) {
    if (!fn) return;
    const Fn copy = fn;
    copy(args...);
}

void notify(const IconSlot& s) { callSafely(s.onUpdate, s.lastScale, s.lastNudge, s.lastTilt, s.isNearest); }
// Hands the approach's values to the tile when they moved beyond the thresholds.
bool showSpring(IconSlot& s, double scaleStep, double step) {
    if (!(std::abs(s.springCurrentScale - s.lastScale) > scaleStep) && !(std::abs(s.springCurrentNudge - s.lastNudge) > step) &&
        !(std::abs(s.springCurrentTilt - s.lastTilt) > step)) {
        return false;
    }
    s.lastScale = s.springCurrentScale;
    s.lastNudge = s.springCurrentNudge;
    s.lastTilt = s.springCurrentTilt;
    s.nearestNotifyPending = false;
    notify(s);
    return true;
}

void notifyBounce(const IconSlot& s) { callSafely(s.onBounceUpdate, s.lastBounceOffset, s.lastBounceRotation); }

}  // namespace

MagnificationCoordinator::MagnificationCoordinator(QObject* parent)
    : PanelMagnificationCoordinator(parent), smoothedCursorSpeed(sweep_.smoothedSpeed) {
    registry_.onSpansRefreshed = [this] { hoverSpans_.dirty = true; };
    elasticEdgeStep = [this](double dt, bool publish) { updateElasticEdges(dt, publish); };
    pauses_.onStructuralSlideEnded = [this] {
        if (onStructuralSlideEnded) onStructuralSlideEnded();
    };
    frameClockFactory_ = [](const QString&, std::function<void()> tick) -> std::unique_ptr<FrameClock> {
        return std::make_unique<MainQueueFrameClock>(std::move(tick));
    };
}

MagnificationCoordinator::~MagnificationCoordinator() {
    mouseExitWork_.cancel();
    frameClock_.reset();
}

double MagnificationCoordinator::now() const {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

WindowMouseTracker* MagnificationCoordinator::mouseTracker() const { return mouseTracker_; }

void MagnificationCoordinator::setMouseTracker(WindowMouseTracker* tracker) { mouseTracker_ = tracker; }

// --- Lifecycle --------------------------------------------------------------------------------

void MagnificationCoordinator::configure(const Settings& settings) {
    iconSize = settings.iconSize;
    registry_.iconSize = settings.iconSize;
    enabled = settings.enabled;
    maxScale = settings.maxScale;
    effectDistance = settings.effectDistance;
    dockPosition = settings.dockPosition;
    style = settings.style;
    hoverSpans_.dirty = true;
    hasBounceActivity = false;
    const bool paused = pauses_.isPaused();
    state_.reset();
    // Views must not flash magnified while a pause holds.
    if (paused) state_.markPaused();
    recomputeSlotPositions();
    recomputeTargets();
}

void MagnificationCoordinator::configureScreen(const QString& stableDisplayIdentifier) {
    const bool sameDisplay =
        screenConfigured_ && !stableDisplayIdentifier.isEmpty() && stableDisplayIdentifier == screenIdentifier_;
    if (!sameDisplay) frameClock_.reset();
    screenIdentifier_ = stableDisplayIdentifier;
    screenConfigured_ = true;
}

void MagnificationCoordinator::updateViewportFrame(const QRectF& frame, std::optional<double> contentEntryInsetOverride) {
    const bool unchanged = frame == viewportFrame_;
    viewportFrame_ = frame;
    contentEntryInsetOverride_ = contentEntryInsetOverride;
    if (unchanged || pauses_.revealSeedDeadline() == 0) return;
    if (now() < pauses_.revealSeedDeadline() && !state_.isPaused()) {
        feedPointer(false);
    } else {
        pauses_.clearRevealSeed();
    }
}

void MagnificationCoordinator::setActiveHoverRegions(const QSet<SlotRegion>& regions) {
    activeHoverRegions_ =
        regions.isEmpty() ? QSet<SlotRegion>{SlotRegion::content, SlotRegion::leadingAccessory, SlotRegion::trailingAccessory}
                          : regions;
    hoverSpans_.dirty = true;
}

void MagnificationCoordinator::tearDown() {
    mouseExitWork_.cancel();
    mouseExitWork_ = {};
    pauses_.tearDown();
    frameClock_.reset();
}

void MagnificationCoordinator::easeToRest() {
    if (isAdvancingSprings_) {
        pendingEaseToRest_ = true;
        return;
    }
    currentSpeed_ = kEaseSpeed;
    clearNearestSlot();
    auto& iconSlots = registry_.iconSlots();
    const bool displaced = std::any_of(iconSlots.begin(), iconSlots.end(), [](const IconSlot& s) { return s.isDisplaced(); });
    const EdgeValues published{state_.leadingExpansion(), state_.trailingExpansion(), state_.leadingInnerOcclusion(),
                               state_.trailingInnerOcclusion()};
    if (!displaced && registry_.activeSpringIndices().empty() && published == EdgeValues{} &&
        smoothedEdges == EdgeValues{} && !hasBounceActivity) {
        return;
    }
    lastEaseToRestTime_ = now();
    for (int i : registry_.activeSpringIndices()) {
        if (i < 0 || size_t(i) >= iconSlots.size()) continue;
        IconSlot& s = iconSlots[size_t(i)];
        s.springCurrentScale = s.springTargetScale = 1;
        s.springCurrentNudge = s.springTargetNudge = 0;
        s.springCurrentTilt = s.springTargetTilt = 0;
        s.hasSpring = false;
    }
    registry_.clearActiveSprings();
    for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
        IconSlot& s = registry_.iconSlots()[i];
        s.springCurrentScale = 1;
        s.springCurrentNudge = 0;
        s.springCurrentTilt = 0;
        s.hopStartTime = 0;
        s.hopEnvelope = 0;
        s.hopSustained = false;
        if (s.isBounceShown()) {
            s.lastBounceOffset = 0;
            s.lastBounceRotation = 0;
            notifyBounce(s);
        }
        if (i >= registry_.iconSlots().size()) break;
        IconSlot& t = registry_.iconSlots()[i];
        if (t.isShownDisplaced()) {
            t.lastScale = 1;
            t.lastNudge = 0;
            t.lastTilt = 0;
            callSafely(t.onEaseToRest);
        }
    }
    hasBounceActivity = false;
    smoothedEdges = {};
    // One update, so that views animate the edges' way back keyed to the new session.
    state_.easeEdgesToRest();
    applyStretch(true);
    publishNearestSlot();
    if (onTransformsAdvanced_) onTransformsAdvanced_();
}

void MagnificationCoordinator::goIdle() {
    if (frameClock_) frameClock_->pause();
    smoothedEdges = {};
    state_.setExpansions(0, 0);
    state_.setInnerOcclusions(0, 0);
    applyStretch();
}

void MagnificationCoordinator::releaseToRest() {
    // The scroll bookkeeping goes too; delayed resumes still run when they come.
    pauses_.clearWithoutResuming();
    currentSpeed_ = kEaseSpeed;
    for (double* v : {&smoothedEdges.leadingExpansion, &smoothedEdges.trailingExpansion,
                      &smoothedEdges.leadingInnerOcclusion, &smoothedEdges.trailingInnerOcclusion}) {
        if (std::abs(*v) <= 0.25) *v = 0;
    }
    state_.reset();
    // Larger edges stay published so that they can still spring back.
    state_.setExpansions(smoothedEdges.leadingExpansion, smoothedEdges.trailingExpansion);
    state_.setInnerOcclusions(smoothedEdges.leadingInnerOcclusion, smoothedEdges.trailingInnerOcclusion);
    lastRecalcPosition_ = kNegativeInfinity;
    lastInputPosition_ = kNegativeInfinity;
    registry_.runOwedRecompute();
    positionsDirty_ = false;
    registry_.deferredPositionRecompute = false;
    registry_.pendingPositionNeedsSort = false;
    if (style == MagnificationStyle::bounce) {
        for (IconSlot& s : registry_.iconSlots()) s.hopSustained = false;
        if (hasBounceActivity) startDisplayLink();
    } else {
        for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
            IconSlot& s = registry_.iconSlots()[i];
            s.hopStartTime = 0;
            s.hopEnvelope = 0;
            s.hopSustained = false;
            if (std::abs(s.lastBounceOffset) > 0.01) {
                s.lastBounceOffset = 0;
                s.lastBounceRotation = 0;
                notifyBounce(s);
            }
        }
        hasBounceActivity = false;
    }
    clearNearestSlot();
    for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
        IconSlot& s = registry_.iconSlots()[i];
        if (s.hasSpring) {
            s.springTargetScale = 1;
            s.springTargetNudge = 0;
            s.springTargetTilt = 0;
        } else if (s.isShownDisplaced()) {
            setSpringTarget(int(i), 1, 0, 0);
        }
    }
    if (!registry_.activeSpringIndices().empty()) startDisplayLink();
}

void MagnificationCoordinator::setMagnificationActive(bool active) {
    forcedActive_ = active;
    if (WindowMouseTracker* tracker = mouseTracker_) tracker->magnificationActive = active;
}

// --- Slots ------------------------------------------------------------------------------------

std::uint64_t MagnificationCoordinator::registerSlot(IconSlot slot) {
    const std::uint64_t generation = registry_.add(std::move(slot), now());
    recomputeSlotPositions();
    return generation;
}

void MagnificationCoordinator::unregisterSlot(const QString& id, const QUuid& ownerID, std::uint64_t generation) {
    switch (registry_.remove(id, ownerID, generation, now())) {
    case SlotRegistry::Removal::ignored:
    case SlotRegistry::Removal::entryOnly: return;
    case SlotRegistry::Removal::replaced: recomputeSlotPositions(); return;
    case SlotRegistry::Removal::removed:
        if (smoothedEdges.allWithin(0.25) && registry_.activeSpringIndices().empty() && !hasBounceActivity) goIdle();
        return;
    }
}

void MagnificationCoordinator::recomputeOrMarkDirty() {
    if (!enabled || !state_.contentPosition() || state_.isPaused()) return;
    if (!frameClock_ || frameClock_->isPaused()) {
        recomputeTargets();
    } else {
        positionsDirty_ = true;
    }
}

void MagnificationCoordinator::retireSlot(const QString& id) {
    if (!registry_.retire(id, now())) return;
    if (smoothedEdges.allWithin(0.25) && registry_.activeSpringIndices().empty() && !hasBounceActivity) goIdle();
    recomputeOrMarkDirty();
}

void MagnificationCoordinator::reviveRetiredSlots(const QSet<QString>& ids) {
    if (!registry_.revive(ids, now())) return;
    recomputeSlotPositions();
    recomputeOrMarkDirty();
}

void MagnificationCoordinator::recomputeSlotPositions() { registry_.resort(); }

void MagnificationCoordinator::refreshSlotSpans() { registry_.refreshSpans(); }

void MagnificationCoordinator::updateSlotCenter(const QString& id, const QUuid& ownerID, double center) {
    if (const auto move = registry_.updateCenter(id, ownerID, center)) afterSlotMove(move->needsSort, false);
}

void MagnificationCoordinator::updateSlotHalfWidth(const QString& id, const QUuid& ownerID, double halfWidth) {
    if (registry_.updateHalfWidth(id, ownerID, halfWidth)) afterSlotMove(false, true);
}

void MagnificationCoordinator::afterSlotMove(bool needsSort, bool halfWidthOnly) {
    if (pauses_.holds(PauseReason::Kind::scroll)) {
        // The scroll's end runs the recompute.
        registry_.deferredPositionRecompute = true;
        if (!halfWidthOnly) registry_.pendingPositionNeedsSort |= needsSort;
        return;
    }
    if (!enabled || !state_.contentPosition() || state_.isPaused()) {
        scheduleSlotPositionRecompute(needsSort);
        return;
    }
    if (isFrameClockRunning()) {
        scheduleSlotPositionRecompute(needsSort);
        positionsDirty_ = true;
        return;
    }
    if (needsSort) {
        recomputeSlotPositions();
    } else {
        refreshSlotSpans();
    }
    if (!state_.isPaused()) refreshMagnification();
}

void MagnificationCoordinator::scheduleSlotPositionRecompute(bool needsSort) {
    registry_.deferredPositionRecompute = true;
    registry_.pendingPositionNeedsSort |= needsSort;
    if (registry_.positionRecomputeScheduled) return;
    registry_.positionRecomputeScheduled = true;
    QPointer<MagnificationCoordinator> self(this);
    platform::Platform::current().executor().main().post([self] {
        if (!self) return;
        self->registry_.positionRecomputeScheduled = false;
        self->registry_.runOwedRecompute();
        if (self->state_.contentPosition() && !self->state_.isPaused()) self->positionsDirty_ = true;
    });
}

// --- Response ---------------------------------------------------------------------------------

MagnificationLayout MagnificationCoordinator::layout() const {
    return {registry_.iconSlots(), iconSize, maxScale, effectDistance, style, registry_.leadingAccessorySpan(),
            registry_.trailingAccessorySpan()};
}

HoverSpans::Inputs MagnificationCoordinator::hoverSpanInputs() const {
    return {registry_.iconSlots(),          iconSize,
            effectDistance,             activeHoverRegions_,
            registry_.contentSpan(),    registry_.leadingAccessorySpan(),
            registry_.trailingAccessorySpan(), registry_.magnifyingBounds()};
}

const std::vector<MergedHoverSpan>& MagnificationCoordinator::mergedHoverSpans() {
    return hoverSpans_.spans(hoverSpanInputs());
}

bool MagnificationCoordinator::isInsideHoverSpans(double x, double allowance) {
    return hoverSpans_.contains(hoverSpanInputs(), x, allowance);
}

std::optional<AxisSpan> MagnificationCoordinator::visibleContentRange() const {
    if (contentViewportFrame_.isEmpty() || viewportFrame_.isEmpty()) return std::nullopt;
    const double k = scrollOffset - contentCenteringInset;
    const double origin = alongMin(viewportFrame_, dockPosition);
    return AxisSpan{alongMin(contentViewportFrame_, dockPosition) - origin + k,
                    alongMax(contentViewportFrame_, dockPosition) - origin + k};
}

bool MagnificationCoordinator::isInActiveAccessorySpan(double x) const {
    const auto& leading = registry_.leadingAccessorySpan();
    const auto& trailing = registry_.trailingAccessorySpan();
    return (activeHoverRegions_.contains(SlotRegion::leadingAccessory) && leading && leading->contains(x)) ||
           (activeHoverRegions_.contains(SlotRegion::trailingAccessory) && trailing && trailing->contains(x));
}

bool MagnificationCoordinator::isOverScrolledOutContent(double x) const {
    if (!activeHoverRegions_.contains(SlotRegion::content)) return false;
    const auto& content = registry_.contentSpan();
    const std::optional<AxisSpan> visible = visibleContentRange();
    if (!content || !visible) return false;
    if (!(content->max - content->min > visible->max - visible->min + 1)) return false;
    if (!content->contains(x) || visible->contains(x)) return false;
    return !isInActiveAccessorySpan(x);
}

void MagnificationCoordinator::updateContentPosition(double x) {
    if (state_.isPaused() || !std::isfinite(x)) return;
    sampleCursorSpeed(x);
    const std::optional<double> published = state_.contentPosition();
    if (!published) {
        currentSpeed_ = kEntrySpeed;
        entryWarmupFrames_ = 2;
        state_.setContentPosition(x);
        const auto& iconSlots = registry_.iconSlots();
        const bool unsorted = std::adjacent_find(iconSlots.begin(), iconSlots.end(), [](const IconSlot& a, const IconSlot& b) {
                                  return a.centerAxis > b.centerAxis;
                              }) != iconSlots.end();
        if (unsorted) recomputeSlotPositions();
    } else if (std::abs(x - *published) >= 2) {
        state_.setContentPosition(x);
    }
    if (std::abs(x - lastRecalcPosition_) >= 1.5) {
        lastRecalcPosition_ = x;
        // The pointer moves faster than frames are shown: while they run, the targets of its
        // latest place are worked out once, as the next frame starts.
        if (isFrameClockRunning()) targetsDirty_ = true;
        else recomputeTargets();
    }
}

void MagnificationCoordinator::recomputeTargets() {
    targetsDirty_ = false;
    const std::optional<double> position = state_.contentPosition();
    if (!enabled || !position || state_.isPaused()) {
        easeToRest();
        return;
    }
    if (registry_.iconSlots().empty()) {
        registry_.nearestSlotIndex = -1;
        return;
    }
    const std::vector<MergedHoverSpan>& spans = mergedHoverSpans();
    if (!response_.compute(layout(), spans, *position)) {
        easeToRest();
        return;
    }
    auto& iconSlots = registry_.iconSlots();
    const size_t n = std::min(iconSlots.size(), response_.scales.size());
    for (size_t j = 0; j < n; ++j) {
        IconSlot& s = iconSlots[j];
        if (response_.hasPhase[j]) s.bouncePhase = response_.phases[j];
        const double scale = response_.scales[j];
        const double nudge = response_.nudges[j];
        const double tilt = response_.tilts[j];
        if (s.hasSpring) {
            if (std::abs(s.springTargetScale - scale) > 0.001 || std::abs(s.springTargetNudge - nudge) > 0.01 ||
                std::abs(s.springTargetTilt - tilt) > 0.01) {
                s.springTargetScale = scale;
                s.springTargetNudge = nudge;
                s.springTargetTilt = tilt;
            }
        } else if (std::abs(s.lastScale - scale) > 0.001 || std::abs(s.lastNudge - nudge) > 0.01 ||
                   std::abs(s.lastTilt - tilt) > 0.01) {
            setSpringTarget(int(j), scale, nudge, tilt);
        }
    }
    if (style == MagnificationStyle::wave) {
        if (!hasBounceActivity) {
            bounceStartTime_ = now();
            lastBounceFrameTime_ = 0;
        }
        hasBounceActivity = true;
    }
    startDisplayLink();
    const int nearest = response_.nearest;
    if (nearest == registry_.nearestSlotIndex) return;
    if (IconSlot* old = registry_.nearestSlot()) {
        old->isNearest = false;
        old->hopSustained = false;
        notifyNearestWithFrame(*old);
    }
    registry_.nearestSlotIndex = nearest;
    if (IconSlot* next = registry_.nearestSlot()) {
        next->isNearest = true;
        const bool hops = style == MagnificationStyle::bounce && next->magnifies;
        notifyNearestWithFrame(*next);
        if (hops && registry_.nearestSlotIndex == nearest) startHop(nearest);
    }
}

void MagnificationCoordinator::notifyNearestWithFrame(IconSlot& slot) {
    // A sweep changes the nearest slot at event rate; riding the frame keeps each tile to one
    // repaint per display frame.
    if (!isFrameClockRunning()) {
        notify(slot);
        return;
    }
    slot.nearestNotifyPending = true;
    nearestNotifyPending_ = true;
}

void MagnificationCoordinator::refreshMagnification() {
    if (state_.contentPosition() && !state_.isPaused()) feedPointer(false);
    recomputeTargets();
}

std::optional<MagnificationCoordinator::SlotTransform> MagnificationCoordinator::lastSlotTransform(
    const QString& slotId) const {
    const IconSlot* slot = registry_.activeSlot(slotId);
    if (!slot) return std::nullopt;
    return SlotTransform{slot->lastScale, slot->lastNudge};
}

// --- Frame loop -------------------------------------------------------------------------------

bool MagnificationCoordinator::isFrameClockRunning() const { return frameClock_ && !frameClock_->isPaused(); }

void MagnificationCoordinator::startDisplayLink() {
    if (frameClock_) {
        if (frameClock_->isPaused()) {
            frameClock_->start();
            lastFrameTime_ = 0;
        }
        return;
    }
    if (!frameClockFactory_) return;
    QPointer<MagnificationCoordinator> self(this);
    frameClock_ = frameClockFactory_(screenIdentifier_, [self] {
        if (self) self->displayLinkFired();
    });
    if (!frameClock_) return;
    frameClock_->start();
    lastFrameTime_ = 0;
}

void MagnificationCoordinator::setSpringTarget(int index, double scale, double nudge, double tilt) {
    auto& iconSlots = registry_.iconSlots();
    if (index < 0 || size_t(index) >= iconSlots.size()) return;
    IconSlot& s = iconSlots[size_t(index)];
    if (!s.hasSpring) {
        s.springCurrentScale = s.lastScale;
        s.springCurrentNudge = s.lastNudge;
        s.springCurrentTilt = s.lastTilt;
        s.hasSpring = true;
        registry_.addActiveSpring(index);
    }
    s.springTargetScale = scale;
    s.springTargetNudge = nudge;
    s.springTargetTilt = tilt;
    startDisplayLink();
}

void MagnificationCoordinator::clearNearestSlot() {
    IconSlot* s = registry_.nearestSlot();
    registry_.nearestSlotIndex = -1;
    if (!s) return;
    s->isNearest = false;
    s->hopSustained = false;
    notify(*s);
}

void MagnificationCoordinator::startHop(int index) {
    auto& iconSlots = registry_.iconSlots();
    if (index < 0 || size_t(index) >= iconSlots.size()) return;
    if (!hasBounceActivity) lastBounceFrameTime_ = 0;
    IconSlot& s = iconSlots[size_t(index)];
    s.hopSustained = true;
    // 0 marks no hop, so a clock that starts at 0 still starts one.
    if (s.hopStartTime == 0) s.hopStartTime = std::max(now(), std::numeric_limits<double>::min());
    hasBounceActivity = true;
    startDisplayLink();
}

void MagnificationCoordinator::resetBounce(int index) {
    auto& iconSlots = registry_.iconSlots();
    if (index < 0 || size_t(index) >= iconSlots.size()) return;
    IconSlot& s = iconSlots[size_t(index)];
    if (!s.isBounceShown()) return;
    s.lastBounceOffset = 0;
    s.lastBounceRotation = 0;
    notifyBounce(s);
}

bool MagnificationCoordinator::isInMotion() const {
    if (!registry_.activeSpringIndices().empty() || hasBounceActivity) return true;
    if (lastEaseToRestTime_ > 0 && now() - lastEaseToRestTime_ < 0.3) return true;
    const auto& iconSlots = registry_.iconSlots();
    return std::any_of(iconSlots.begin(), iconSlots.end(), [](const IconSlot& s) { return s.isShownDisplaced(); });
}

void MagnificationCoordinator::publishNearestSlot() {
    const IconSlot* s = registry_.nearestSlot();
    const double scale = s ? s->lastScale : 1;
    const double nudge = s ? s->lastNudge : 0;
    const double shownScale = state_.nearestScale();
    const double shownNudge = state_.nearestNudge();
    const bool writeScale = std::abs(shownScale - scale) > 0.004 || (scale == 1 && shownScale != 1);
    const bool writeNudge = std::abs(shownNudge - nudge) > 0.08 || (nudge == 0 && shownNudge != 0);
    const std::optional<QString> id = s ? std::optional<QString>(s->id) : std::nullopt;
    const std::optional<double> center = s ? std::optional<double>(s->centerAxis + s->lastNudge) : std::nullopt;
    const std::optional<double> shownCenter = state_.nearestSlotCenter();
    const bool writeCenter =
        center.has_value() != shownCenter.has_value() || (center && std::abs(*center - *shownCenter) > 0.5);
    // One change for the listeners, who follow the nearest tile's scale and place together.
    state_.setNearestTile(writeScale ? scale : shownScale, writeNudge ? nudge : shownNudge, id,
                          writeCenter ? center : shownCenter);
}

void MagnificationCoordinator::displayLinkFired() {
    if (positionsDirty_) {
        positionsDirty_ = false;
        refreshMagnification();
    }
    if (targetsDirty_) recomputeTargets();
    advanceFrame();
    if (!state_.isPaused()) {
        if (style == MagnificationStyle::wave) stepWave();
        if (style == MagnificationStyle::bounce) stepHops();
    }
    reconcileCursor();
}

void MagnificationCoordinator::advanceFrame() {
    const double t = now();
    const double previous = lastFrameTime_;
    lastFrameTime_ = t;
    const double dt = previous > 0 ? std::min(t - previous, kFrameStepCap) : kFirstFrameStep;
    if (!(dt > 0)) return;
    if (currentSpeed_ < kSteadySpeed) currentSpeed_ = std::min(currentSpeed_ + kSteadySpeed * dt, kSteadySpeed);
    isAdvancingSprings_ = true;
    const double alpha = 1 - std::exp(-currentSpeed_ * dt);
    bool changed = false;
    std::vector<int>& active = registry_.activeSpringIndices();
    size_t write = 0;
    for (size_t r = 0; r < active.size(); ++r) {
        const int i = active[r];
        auto& iconSlots = registry_.iconSlots();
        if (i < 0 || size_t(i) >= iconSlots.size() || !iconSlots[size_t(i)].hasSpring) {
            registry_.dropActiveSpring(i);
            continue;
        }
        IconSlot& s = iconSlots[size_t(i)];
        const bool settled = std::abs(s.springCurrentScale - s.springTargetScale) < 0.002 &&
                             std::abs(s.springCurrentNudge - s.springTargetNudge) < 0.05 &&
                             std::abs(s.springCurrentTilt - s.springTargetTilt) < 0.05;
        if (settled) {
            s.springCurrentScale = s.springTargetScale;
            s.springCurrentNudge = s.springTargetNudge;
            s.springCurrentTilt = s.springTargetTilt;
            s.hasSpring = false;
            registry_.dropActiveSpring(i);
            changed |= showSpring(s, 0.0005, 0.005);
            continue;
        }
        s.springCurrentScale += (s.springTargetScale - s.springCurrentScale) * alpha;
        s.springCurrentNudge += (s.springTargetNudge - s.springCurrentNudge) * alpha;
        s.springCurrentTilt += (s.springTargetTilt - s.springCurrentTilt) * alpha;
        changed |= showSpring(s, 0.004, 0.08);
        active[write++] = i;
    }
    active.resize(std::min(write, active.size()));
    if (std::exchange(nearestNotifyPending_, false)) {
        for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
            IconSlot& s = registry_.iconSlots()[i];
            if (!std::exchange(s.nearestNotifyPending, false)) continue;
            changed = true;
            notify(s);
        }
    }
    if (active.empty() && smoothedEdges.allWithin(0.25) && !hasBounceActivity) goIdle();
    bool skipEdges = false;
    if (changed) {
        publishNearestSlot();
        if (onTransformsAdvanced_) onTransformsAdvanced_();
        // The warm-up holds back the edges of the entry's first frames that move tiles; a frame
        // that moves none has nothing new to hold back, publishes its edges and counts nothing.
        if (entryWarmupFrames_ > 0) {
            if (elasticEdgeStep) elasticEdgeStep(dt, false);
            --entryWarmupFrames_;
            skipEdges = true;
        } else {
            const auto& iconSlots = registry_.iconSlots();
            const bool magnifying = std::any_of(iconSlots.begin(), iconSlots.end(), [](const IconSlot& s) {
                return std::abs(s.lastScale - 1) > 0.005 || std::abs(s.lastNudge) > 0.1 || std::abs(s.lastTilt) > 0.1;
            });
            if (magnifying != state_.isMagnifying()) {
                state_.setMagnifying(magnifying);
                setTrackerMagnificationActive(magnifying);
            }
        }
    }
    if (!skipEdges && elasticEdgeStep) elasticEdgeStep(dt, true);
    isAdvancingSprings_ = false;
    if (pendingEaseToRest_) {
        pendingEaseToRest_ = false;
        easeToRest();
    }
}

void MagnificationCoordinator::stepWave() {
    if (!hasBounceActivity) return;
    const double t = now();
    const double previous = lastBounceFrameTime_;
    lastBounceFrameTime_ = t;
    const double k = previous > 0 ? 1 - std::exp(-18 * std::min(t - previous, kFrameStepCap)) : 1 - std::exp(-18.0 / 120);
    const double base = (t - bounceStartTime_) * 2.4 * std::numbers::pi;
    const int nearest = registry_.nearestSlotIndex;
    bool anyActive = false;
    for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
        IconSlot& s = registry_.iconSlots()[i];
        const double u = maxScale - 1 > 0.001 ? std::max((s.springCurrentScale - 1) / (maxScale - 1), 0.0) : 0.0;
        if (nearest >= 0) {
            const int d = std::abs(nearest - int(i));
            const double factor = d == 0 ? 0.25 : d == 1 ? 0.7 : d == 2 ? 1.0 : 0.85;
            s.bounceScaleCurrent += (factor - s.bounceScaleCurrent) * k;
        }
        const double a = 0.35 * iconSize * u * s.bounceScaleCurrent;
        if (a > 0.05 || u * s.bounceScaleCurrent > 0.001) {
            const double phase = s.bouncePhase + base;
            s.lastBounceOffset = a * (0.5 * std::sin(phase) + 0.5);
            s.lastBounceRotation = 4 * u * s.bounceScaleCurrent * std::cos(phase);
            anyActive = true;
            notifyBounce(s);
        } else {
            resetBounce(int(i));
        }
    }
    if (anyActive) return;
    for (size_t i = 0; i < registry_.iconSlots().size(); ++i) resetBounce(int(i));
    hasBounceActivity = false;
}

void MagnificationCoordinator::stepHops() {
    if (!hasBounceActivity) return;
    const double t = now();
    const double previous = lastBounceFrameTime_;
    const double dt = previous > 0 ? std::min(t - previous, kFrameStepCap) : kFirstFrameStep;
    lastBounceFrameTime_ = t;
    const double decay = std::exp(-3.2 * dt);
    const double rise = 1 - std::exp(-14 * dt);
    const double height = (maxScale - 1) * iconSize;
    bool anyHop = false;
    for (size_t i = 0; i < registry_.iconSlots().size(); ++i) {
        IconSlot& s = registry_.iconSlots()[i];
        if (!(s.hopStartTime > 0)) continue;
        if (s.hopSustained) {
            s.hopEnvelope += (1 - s.hopEnvelope) * rise;
        } else {
            s.hopEnvelope *= decay;
            if (s.hopEnvelope * height < 0.5) {
                s.hopStartTime = 0;
                s.hopEnvelope = 0;
                resetBounce(int(i));
                continue;
            }
        }
        anyHop = true;
        const double offset = std::abs(std::sin((t - s.hopStartTime) * std::numbers::pi / kHopPeriod)) * s.hopEnvelope * height;
        if (std::abs(offset - s.lastBounceOffset) > 0.05) {
            s.lastBounceOffset = offset;
            notifyBounce(s);
        }
    }
    hasBounceActivity = anyHop;
}

void MagnificationCoordinator::reconcileCursor() {
    const double t = now();
    if (t - lastCursorReconcileTime_ < 0.25) return;
    if ((!state_.contentPosition() || state_.isPaused()) && !hasBounceActivity) return;
    lastCursorReconcileTime_ = t;
    WindowMouseTracker* tracker = mouseTracker_;
    if (!tracker) return;
    const std::optional<QPointF> pointer = tracker->currentPointerLocation();
    if (pointer && !tracker->testRect().contains(*pointer)) tracker->endHover();
}

// --- Pointer input ----------------------------------------------------------------------------

double MagnificationCoordinator::maximumOverflow() const {
    return enabled ? magnifiedOverflow(maxScale, iconSize, style) : 0;
}

double MagnificationCoordinator::growthAllowance() const {
    if (!state_.contentPosition() || state_.isPaused() || !enabled || !(maxScale > 1)) return 0;
    return (maxScale - 1) * iconSize * 0.5 + 6;
}

QRectF MagnificationCoordinator::activeFrame() const {
    return activeContentFrame_.isEmpty() ? viewportFrame_ : activeContentFrame_;
}

double MagnificationCoordinator::contentPositionOf(const QPointF& p) const {
    return along(p, dockPosition) - alongMin(viewportFrame_, dockPosition) + scrollOffset - contentCenteringInset;
}

void MagnificationCoordinator::handlePointerMoved(bool recordOnly, const QPointF& p) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    const QRectF frame = activeFrame();
    const DockPosition pos = dockPosition;
    const double length = isHorizontal(pos) ? frame.width() : frame.height();
    if (!enabled || !(length > 0)) {
        if (registry_.nearestSlotIndex >= 0) releaseToRest();
        return;
    }
    const auto exitPath = [this] {
        if (hoverEnteredFromContent_) schedulePointerExit();
    };
    if (isInLeadingDeadZone(p, frame)) {
        exitPath();
        return;
    }
    if (frame.contains(p)) {
        if (!hoverEnteredFromContent_) {
            const double c = across(p, pos) - acrossMin(frame, pos);
            const double thickness = isHorizontal(pos) ? frame.height() : frame.width();
            const double inset = contentEntryInsetOverride_.value_or(maximumOverflow());
            const bool fromScreenEdgeAbove = pos == DockPosition::top || pos == DockPosition::left;
            // Coming in through the headroom of magnified icons does not count: the pointer must
            // reach the band at the screen edge first.
            if (!(fromScreenEdgeAbove ? c <= thickness - inset : c >= inset)) return;
            hoverEnteredFromContent_ = true;
        }
    } else {
        const double a = along(p, pos);
        const double c = across(p, pos);
        const bool alongInside = alongMin(frame, pos) <= a && a <= alongMax(frame, pos);
        const bool acrossInside = acrossMin(frame, pos) <= c && c <= acrossMax(frame, pos);
        const double allowance = growthAllowance();
        const bool nearAlong =
            allowance > 0 && alongMin(frame, pos) - allowance <= a && a <= alongMax(frame, pos) + allowance;
        double beyondScreenEdge = 0;
        switch (pos) {
        case DockPosition::bottom: beyondScreenEdge = p.y() - frame.bottom(); break;
        case DockPosition::top: beyondScreenEdge = frame.top() - p.y(); break;
        case DockPosition::left: beyondScreenEdge = frame.left() - p.x(); break;
        case DockPosition::right: beyondScreenEdge = p.x() - frame.right(); break;
        }
        const double edgeZone = enabled ? std::max(maximumOverflow(), 1.0) : 1.0;
        const bool inEdgeZone =
            alongInside && beyondScreenEdge > 0 && beyondScreenEdge <= edgeZone && !edgeZoneDisabled;
        const bool besideMagnified = nearAlong && acrossInside;
        const bool revealing = alongInside && now() < pauses_.revealSeedDeadline();
        if (!inEdgeZone && !besideMagnified && !revealing && !isOverMagnifiedOverflow(p, frame)) {
            exitPath();
            return;
        }
        hoverEnteredFromContent_ = true;
    }
    const double x = contentPositionOf(p);
    if (std::abs(x - lastInputPosition_) < 0.5) return;
    const double t = now();
    if (registry_.iconSlots().size() >= 2 && t > deadZoneSuppressedUntil) {
        const bool out = !isInsideHoverSpans(x, growthAllowance()) ||
                         (t - registry_.lastSlotChurnTime() >= 0.6 && !contentViewportFrame_.isEmpty() &&
                          isOverScrolledOutContent(x));
        if (out) {
            hoverEnteredFromContent_ = false;
            if (state_.contentPosition() && !state_.isPaused()) {
                schedulePointerExit();
                easeToRest();
            }
            lastInputPosition_ = x;
            return;
        }
    }
    mouseExitWork_.cancel();
    mouseExitWork_ = {};
    lastInputPosition_ = x;
    if (recordOnly) return;
    if (pauses_.hasFrozenLivePopovers()) {
        if (!frame.contains(p)) {
            // Wandering off toward a live popover leaves magnification as it is.
            pauses_.frozenLiveHoldActive = true;
            return;
        }
        if (pauses_.frozenLiveHoldActive) {
            pauses_.frozenLiveHoldActive = false;
            currentSpeed_ = kEaseSpeed;
            lastInputPosition_ = kNegativeInfinity;
        }
    }
    updateContentPosition(x);
}

void MagnificationCoordinator::schedulePointerExit() {
    if (!enabled || hasPendingPointerExit()) return;
    QPointer<MagnificationCoordinator> self(this);
    mouseExitWork_ = scheduleOnMainAfter(kPointerExitDelay, [self] {
        if (self) self->confirmPointerExit();
    });
}

void MagnificationCoordinator::confirmPointerExit() {
    mouseExitWork_ = {};
    if (!enabled) return;
    if (!state_.isPaused() && pauses_.hasFrozenLivePopovers()) return;
    if (WindowMouseTracker* tracker = mouseTracker_) {
        if (const std::optional<QPointF> pointer = tracker->currentPointerLocation()) {
            const QRectF frame = activeFrame();
            if (frame.contains(*pointer) || isOverMagnifiedOverflow(*pointer, frame)) {
                tracker->feedCurrentPointer(false);
                // Over the dock yet outside what the window takes, the pointer sends no event.
                if (!tracker->underMouse()) schedulePointerExit();
                return;
            }
        }
    }
    hoverEnteredFromContent_ = false;
    lastInputPosition_ = kNegativeInfinity;
    if (state_.isPaused()) return;
    runVisualHoverClear();
    releaseToRest();
    handlePointerExit();
}

double MagnificationCoordinator::leadingDeadZoneEdge(double edge) const {
    if (!state_.contentPosition() || state_.isPaused()) return edge;
    const double d = edge - growthAllowance();
    if (!leadingDeadZoneRestEdge_) return d;
    return std::min(edge, std::max(d, *leadingDeadZoneRestEdge_));
}

bool MagnificationCoordinator::isInLeadingDeadZone(const QPointF& p, const QRectF& frame) const {
    if (activeContentFrame_.isEmpty() || viewportFrame_.isEmpty()) return false;
    const DockPosition pos = dockPosition;
    return alongMin(frame, pos) > alongMin(viewportFrame_, pos) + 0.5 &&
           along(p, pos) < leadingDeadZoneEdge(alongMin(frame, pos)) && acrossMin(frame, pos) <= across(p, pos) &&
           across(p, pos) <= acrossMax(frame, pos);
}

// --- Geometry ---------------------------------------------------------------------------------

QRectF MagnificationCoordinator::magnifiedSlotFrame(const QString& slotKey, const QRectF& baseFrame) const {
    const IconSlot* slot = registry_.activeSlot(slotKey);
    if (!slot || slot->anchorTracksTransform) return baseFrame;
    const std::optional<SlotTransform> transform = lastSlotTransform(slotKey);
    if (!transform) return baseFrame;
    return MagnifiedGeometry::magnifiedFrame(baseFrame, transform->scale, transform->nudge, dockPosition);
}

std::optional<QPointF> MagnificationCoordinator::unmagnifiedPressLocation(const QPointF& point,
                                                                        const QRectF& dockContentRect) const {
    const IconSlot* nearest = registry_.nearestSlot();
    if (!nearest || !(nearest->lastScale > 1.01)) return std::nullopt;
    const double center =
        alongMin(viewportFrame_, dockPosition) + nearest->centerAxis - scrollOffset + contentCenteringInset;
    return MagnifiedGeometry::unmagnifiedPoint(point, dockContentRect, center, nearest->lastScale, nearest->lastNudge,
                                               dockPosition);
}

bool MagnificationCoordinator::isOverMagnifiedOverflow(const QPointF& p, const QRectF& frame) const {
    if (!state_.contentPosition() || state_.isPaused() || frame.isEmpty()) return false;
    const DockPosition pos = dockPosition;
    const double a = along(p, pos);
    if (!(alongMin(frame, pos) <= a && a <= alongMax(frame, pos))) return false;
    double beyond = 0;
    switch (pos) {
    case DockPosition::bottom: beyond = frame.top() - p.y(); break;
    case DockPosition::top: beyond = p.y() - frame.bottom(); break;
    case DockPosition::left: beyond = p.x() - frame.right(); break;
    case DockPosition::right: beyond = frame.left() - p.x(); break;
    }
    if (!(beyond > 0)) return false;
    if (beyond > (enabled ? std::max(maximumOverflow(), 1.0) : 1.0)) return false;
    return MagnifiedGeometry::magnifiedIconCovers(layout(), contentPositionOf(p), beyond);
}

// --- Sweeps and the deferred hover clear ------------------------------------------------------

void MagnificationCoordinator::sampleCursorSpeed(double position) { sweep_.sample(position, now()); }

bool MagnificationCoordinator::registerHoverEntry() { return sweep_.registerEntry(now()); }

void MagnificationCoordinator::setVisualHoverClear(const QString& id, std::function<void()> clear) {
    if (visualHoverClear_ && visualHoverClearId_ != id) runVisualHoverClear();
    visualHoverClearId_ = id;
    visualHoverClear_ = std::move(clear);
}

void MagnificationCoordinator::flushVisualHoverClear(const QString& id) {
    if (!visualHoverClear_ || visualHoverClearId_ != id) return;
    visualHoverClearId_.clear();
    visualHoverClear_ = {};
}

void MagnificationCoordinator::runVisualHoverClear() {
    // Taken out first: the clear may register anew.
    auto clear = std::exchange(visualHoverClear_, {});
    visualHoverClearId_.clear();
    if (clear) clear();
}

// --- Pauses -----------------------------------------------------------------------------------

void MagnificationCoordinator::feedPointer(bool recordOnly) {
    if (WindowMouseTracker* tracker = mouseTracker_) tracker->feedCurrentPointer(recordOnly);
}

void MagnificationCoordinator::setTrackerMagnificationActive(bool active) {
    WindowMouseTracker* tracker = mouseTracker_;
    if (!tracker || tracker->magnificationActive == active) return;
    tracker->magnificationActive = active;
    tracker->refreshHitRect();
}

std::optional<double> MagnificationCoordinator::revealSeedDeadline() const {
    if (pauses_.revealSeedDeadline() == 0) return std::nullopt;
    return pauses_.revealSeedDeadline();
}

void MagnificationCoordinator::pauseForExpansionAnimation(double duration) {
    expansionPauseMousePos = platform::Platform::current().input().mouseLocation();
    pauses_.pauseForExpansionAnimation(duration);
}

void MagnificationCoordinator::PauseHost::publishPaused(bool paused) { c_.state_.setPaused(paused); }

void MagnificationCoordinator::PauseHost::markPaused() { c_.state_.markPaused(); }

void MagnificationCoordinator::PauseHost::resetPointerTracking() {
    c_.mouseExitWork_.cancel();
    c_.mouseExitWork_ = {};
    c_.hoverEnteredFromContent_ = false;
    c_.lastInputPosition_ = kNegativeInfinity;
    c_.lastRecalcPosition_ = kNegativeInfinity;
    c_.state_.setContentPosition(std::nullopt);
    c_.state_.setMagnifying(false);
    c_.setTrackerMagnificationActive(c_.forcedActive_);
    c_.sweep_.reset();
}

void MagnificationCoordinator::PauseHost::easeToRest() { c_.easeToRest(); }

void MagnificationCoordinator::PauseHost::runOwedRecompute() { c_.registry_.runOwedRecompute(); }

void MagnificationCoordinator::PauseHost::restartPointerInput() {
    c_.currentSpeed_ = kEaseSpeed;
    c_.lastRecalcPosition_ = kNegativeInfinity;
}

void MagnificationCoordinator::PauseHost::releaseLiveHold() {
    c_.currentSpeed_ = kEaseSpeed;
    c_.lastInputPosition_ = kNegativeInfinity;
}

void MagnificationCoordinator::PauseHost::feedCurrentPointer(bool recordOnly) { c_.feedPointer(recordOnly); }

void MagnificationCoordinator::PauseHost::clearNearestSlot() { c_.clearNearestSlot(); }

void MagnificationCoordinator::PauseHost::forgetContentPosition() {
    c_.state_.setContentPosition(std::nullopt);
    c_.hoverEnteredFromContent_ = false;
    c_.lastInputPosition_ = kNegativeInfinity;
}

void MagnificationCoordinator::setOnTransformsAdvanced(std::function<void()> callback) {
    onTransformsAdvanced_ = std::move(callback);
}

ElasticEdgeMeasure::Setup MagnificationCoordinator::elasticSetup() const {
    ElasticEdgeMeasure::Setup setup{.iconSize = iconSize, .style = style, .maxScale = maxScale};
    if (const auto& span = registry_.leadingAccessorySpan()) setup.leadingAccessoryMax = span->max;
    if (const auto& span = registry_.trailingAccessorySpan()) setup.trailingAccessoryMin = span->min;
    return setup;
}

void MagnificationCoordinator::updateElasticEdges(double dt, bool publish) {
    const ElasticEdges::Gate gate{.autoHideSliding = pauses_.holds(PauseReason::Kind::autoHideSlide),
                                  .live = state_.contentPosition().has_value() && !state_.isPaused()};
    ElasticEdgeValues published{state_.leadingExpansion(), state_.trailingExpansion(), state_.leadingInnerOcclusion(),
                                state_.trailingInnerOcclusion()};
    if (!elasticEdges_.update(dt, publish, gate, registry_.iconSlots(), elasticSetup(), smoothedEdges, published))
        return;
    state_.setExpansions(published.leadingExpansion, published.trailingExpansion);
    state_.setInnerOcclusions(published.leadingInnerOcclusion, published.trailingInnerOcclusion);
}

std::optional<std::pair<double, double>> MagnificationCoordinator::contentOverflow() const {
    return ElasticEdgeMeasure::contentOverflow(registry_.iconSlots(), elasticSetup());
}

void MagnificationCoordinator::registerStretchHost(MagnificationLayerHostView* view, DockPosition position) {
    elasticEdges_.hosts().registerStretchHost(view, position, smoothedEdges.leadingExpansion,
                                              smoothedEdges.trailingExpansion);
}

void MagnificationCoordinator::registerNudgeHost(MagnificationLayerHostView* view, DockPosition position,
                                                 NudgeEdge edge) {
    elasticEdges_.hosts().registerNudgeHost(view, position, edge, smoothedEdges.leadingExpansion,
                                            smoothedEdges.trailingExpansion);
}

void MagnificationCoordinator::applyStretch(bool animated) {
    elasticEdges_.applyToHosts({state_.leadingExpansion(), state_.trailingExpansion(), 0, 0}, animated);
}

}  // namespace varomint
