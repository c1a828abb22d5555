#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauseReason.h"
#include "VaroMint_Pro/dock/motion/magnification/RowMagnificationTarget.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticEdges.h"
#include "VaroMint_Pro/dock/motion/magnification/HoverSpans.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauseHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauses.h"
#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayout.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationResponse.h"
#include "VaroMint_Pro/dock/motion/magnification/PointerSweep.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegistry.h"
#include "VaroMint_Pro/panels/PanelDockHosts.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"

#include "Platform/exec/WorkItem.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace varomint {

class FrameClock;
class WindowMouseTracker;

// The magnification of one dock window: tiles register slots, the window's mouse tracker feeds
// the pointer, the response law sets every slot's targets, a frame clock approaches them and
// hands the values to the tiles, and a small snapshot is published for the views. Pauses for
// drags, popovers, slides and scrolling. Main thread.
class MagnificationCoordinator : public PanelMagnificationCoordinator, public RowMagnificationTarget {
    Q_OBJECT

public:
    using PauseReason = MagnificationPauseReason;

    // The dock settings the coordinator follows.
    struct Settings {
        double iconSize = 0;
        bool enabled = false;
        double maxScale = 1;
        double effectDistance = 0;
        DockPosition dockPosition = DockPosition::bottom;
        MagnificationStyle style = MagnificationStyle::scale;
    };

    // The four values of the dock's elastic edges, smoothed frame by frame.
    using EdgeValues = ElasticEdgeValues;

    using FrameClockFactory = std::function<std::unique_ptr<FrameClock>(const QString& screen, std::function<void()> tick)>;

    explicit MagnificationCoordinator(QObject* parent = nullptr);
    ~MagnificationCoordinator() override;

    // Configuration, written by `configure` (the dock container).
    double iconSize = 0;
    bool enabled = false;
    double maxScale = 1;
    double effectDistance = 0;
    DockPosition dockPosition = DockPosition::bottom;
    MagnificationStyle style = MagnificationStyle::scale;

    // Written by the dock container, the dock view and the scrollable icon row.
    bool hasBounceActivity = false;
    double scrollOffset = 0;
    double contentCenteringInset = 0;
    double deadZoneSuppressedUntil = 0;  // uptime seconds
    bool edgeZoneDisabled = false;
    QHash<QString, QColor> iconGlowTints;
    std::optional<QPointF> expansionPauseMousePos;  // screen coordinates
    std::function<void()> onStructuralSlideEnded;
    // The elastic edges' frame step (dt, publish); `updateElasticEdges` unless replaced.
    std::function<void(double dt, bool publish)> elasticEdgeStep;
    EdgeValues smoothedEdges;

    void configure(const Settings& settings);
    // Binds the frame clock to a display: kept only for the same stable identifier.
    void configureScreen(const QString& stableDisplayIdentifier);
    void setFrameClockFactory(FrameClockFactory factory) { frameClockFactory_ = std::move(factory); }
    void updateViewportFrame(const QRectF& frame, std::optional<double> contentEntryInsetOverride);

    // Where the dock row lies, written by the row.
    void setViewportFrame(const QRectF& frame, double contentEntryInset) override {
        updateViewportFrame(frame, contentEntryInset);
    }
    QRectF contentViewportFrame() const override { return contentViewportFrame_; }
    void setContentViewportFrame(const QRectF& frame) override { contentViewportFrame_ = frame; }
    // Where hovering counts as being on the dock; the viewport while empty.
    QRectF activeContentFrame() const override { return activeContentFrame_; }
    void setActiveContentFrame(const QRectF& frame) override { activeContentFrame_ = frame; }
    void setLeadingDeadZoneRestEdge(std::optional<double> edge) override { leadingDeadZoneRestEdge_ = edge; }
    const QSet<SlotRegion>& activeHoverRegions() const { return activeHoverRegions_; }
    // All three when empty.
    void setActiveHoverRegions(const QSet<SlotRegion>& regions) override;
    void tearDown();

    DockMagnificationState& state() { return state_; }
    const DockMagnificationState& state() const { return state_; }
    const SlotRegistry& registry() const { return registry_; }
    const QString& screenIdentifier() const { return screenIdentifier_; }
    WindowMouseTracker* mouseTracker() const;
    void setMouseTracker(WindowMouseTracker* tracker);
    const QRectF& viewportFrame() const { return viewportFrame_; }
    double currentSpeed() const { return currentSpeed_; }
    int entryWarmupFrames() const { return entryWarmupFrames_; }
    bool isFrameClockRunning() const;
    bool hasFrameClock() const { return frameClock_ != nullptr; }

    // --- Slots -------------------------------------------------------------------------------
    std::uint64_t registerSlot(IconSlot slot);
    void unregisterSlot(const QString& id, const QUuid& ownerID, std::uint64_t generation);
    bool isSlotRegistered(const QString& id, const QUuid& ownerID) const { return registry_.isRegistered(id, ownerID); }
    bool hasSlotOwners(const QString& id) const { return registry_.hasOwners(id); }
    void updateSlotCenter(const QString& id, const QUuid& ownerID, double center);
    void updateSlotHalfWidth(const QString& id, const QUuid& ownerID, double halfWidth);
    void retireSlot(const QString& id);
    void reviveRetiredSlots(const QSet<QString>& ids);
    virtual void recomputeSlotPositions();
    void refreshSlotSpans();

    // --- Response ----------------------------------------------------------------------------
    void updateContentPosition(double position);
    void recomputeTargets();
    virtual void refreshMagnification();
    struct SlotTransform {
        double scale = 1;
        double nudge = 0;  // along the dock
    };
    // The active slot's displayed scale and nudge; none without such a slot.
    virtual std::optional<SlotTransform> lastSlotTransform(const QString& slotId) const;
    std::optional<SlotTransform> currentSlotTransform(const QString& slotId) const { return lastSlotTransform(slotId); }
    MagnificationLayout layout() const;
    const std::vector<MergedHoverSpan>& mergedHoverSpans();
    void markHoverSpansDirty() { hoverSpans_.dirty = true; }
    bool hoverSpansDirty() const { return hoverSpans_.dirty; }
    bool isInsideHoverSpans(double x, double allowance);
    std::optional<AxisSpan> visibleContentRange() const;
    bool isInActiveAccessorySpan(double x) const;
    bool isOverScrolledOutContent(double x) const;

    // --- Frame loop --------------------------------------------------------------------------
    void startDisplayLink();
    void setSpringTarget(int index, double scale, double nudge, double tilt);
    void clearNearestSlot();
    void startHop(int index);
    void resetBounce(int index);
    // Springs, a bounce, a recent ease to rest, or a slot away from rest.
    bool isInMotion() const;
    void publishNearestSlot();
    void displayLinkFired();
    void advanceFrame();
    void stepWave();
    void stepHops();
    void reconcileCursor();
    // Everything to rest at once; tiles animate their own way back.
    void easeToRest();
    void goIdle();
    // Everything springs back to rest; pause and pointer state are forgotten.
    void releaseToRest();
    void resetForProfileChange() { releaseToRest(); }
    virtual bool isMagnificationActive() const { return forcedActive_ || isInMotion(); }
    // Holds the dock magnified for the mouse tracker, as a magnifying frame would.
    void setMagnificationActive(bool active);

    // --- Pointer input -----------------------------------------------------------------------
    void handlePointerMoved(bool recordOnly, const QPointF& location);
    // The dock window's pointer reports (record-only when the flag is non-zero).
    virtual void updatePointer(int flag, const QPointF& trackerPoint) { handlePointerMoved(flag != 0, trackerPoint); }
    void schedulePointerExit();
    void confirmPointerExit();
    double leadingDeadZoneEdge(double edge) const;
    bool isInLeadingDeadZone(const QPointF& p, const QRectF& frame) const;
    // How far magnified icons reach beyond the dock's band, and the growth allowance.
    double maximumOverflow() const;
    double growthAllowance() const;
    bool hoverEnteredFromContent() const { return hoverEnteredFromContent_; }
    bool hasPendingPointerExit() const { return mouseExitWork_.isValid() && !mouseExitWork_.isCancelled(); }

    // --- Geometry ----------------------------------------------------------------------------
    QRectF magnifiedSlotFrame(const QString& slotKey, const QRectF& baseFrame) const override;
    std::optional<QPointF> unmagnifiedPressLocation(const QPointF& point, const QRectF& dockContentRect) const;
    bool isOverMagnifiedOverflow(const QPointF& point, const QRectF& frame) const;

    // --- Sweeps and the deferred hover clear -------------------------------------------------
    void sampleCursorSpeed(double position);
    // Notes a tile's hover entry; true during a fast sweep.
    bool registerHoverEntry();
    const std::vector<double>& recentHoverEntryTimes() const { return sweep_.recentEntryTimes(); }
    // One visual hover per dock window: a clear registered under another id first runs the
    // pending one, so the previously hovered tile drops its hover at once.
    void setVisualHoverClear(const QString& id, std::function<void()> clear);
    // Drops the pending clear without running it, when it is `id`'s.
    void flushVisualHoverClear(const QString& id);
    // Removes the pending clear and runs it.
    void runVisualHoverClear();
    bool hasVisualHoverClear(const QString& id) const { return visualHoverClearId_ == id && visualHoverClear_; }

    // --- Pauses ------------------------------------------------------------------------------
    // Every pause source and its timing.
    MagnificationPauses& pauses() { return pauses_; }
    const MagnificationPauses& pauses() const { return pauses_; }
    const QSet<PauseReason>& pauseReasons() const { return pauses_.reasons(); }
    bool isPaused() const { return pauses_.isPaused(); }
    bool isStructuralSlideActive() const { return pauses_.isStructuralSlideActive(); }
    std::optional<double> revealSeedDeadline() const;
    void pause(const PauseReason& reason) { pauses_.pause(reason); }
    void resume(const PauseReason& reason) { pauses_.resume(reason); }
    void resetPointerTracking() { pauses_.resetPointerTracking(); }
    void pauseForExpansionAnimation(double duration);
    void beginAutoHideSlide() { pauses_.beginAutoHideSlide(); }
    void scheduleRevealSeed(double delay) { pauses_.scheduleRevealSeed(delay); }
    void beginStructuralSlide(double duration) { pauses_.beginStructuralSlide(duration); }
    void beginFileDrag() { pauses_.beginFileDrag(); }
    void endFileDrag() { pauses_.endFileDrag(); }
    void cancelFileDrag() { pauses_.cancelFileDrag(); }
    void pauseForScroll(double hold) { pauses_.pauseForScroll(hold); }
    QUuid beginPopover(bool keepLive) override { return pauses_.beginPopover(keepLive); }
    void endPopover(const QUuid& token) override { pauses_.endPopover(token); }
    bool hasFrozenLivePopovers() const override { return pauses_.hasFrozenLivePopovers(); }
    void setOnTransformsAdvanced(std::function<void()> callback) override;

    // --- Elastic edges -----------------------------------------------------------------------
    // One frame of the edges: measured over the slots, smoothed, published when visibly changed,
    // and the stretch and nudge hosts moved.
    void updateElasticEdges(double dt, bool publish);
    // Growth of the visible content slots beyond their unmagnified span; none without any.
    std::optional<std::pair<double, double>> contentOverflow() const;
    // Layer hosts that lengthen with the row, and the end pieces that move outward with it;
    // each gets the current growth at once and unregisters itself through its view.
    void registerStretchHost(MagnificationLayerHostView* view, DockPosition position);
    void registerNudgeHost(MagnificationLayerHostView* view, DockPosition position, NudgeEdge edge);
    // Every host takes the published expansions; `animated` springs them there.
    void applyStretch(bool animated = false);

    // The smoothed pointer speed along the dock, points per second.
    double& smoothedCursorSpeed;

protected:
    virtual void handlePointerExit() {}
    bool recomputeDeferred() const { return registry_.deferredPositionRecompute; }

private:
    double now() const;
    void scheduleSlotPositionRecompute(bool needsSort);
    void recomputeOrMarkDirty();
    void afterSlotMove(bool needsSort, bool halfWidthOnly);
    void feedPointer(bool recordOnly);
    void setTrackerMagnificationActive(bool active);
    void notifyNearestWithFrame(IconSlot& slot);
    std::optional<double> acceptedContentPosition(const QPointF& p, const QRectF& frame);
    double contentPositionOf(const QPointF& p) const;
    HoverSpans::Inputs hoverSpanInputs() const;
    QRectF activeFrame() const;

    PointerSweep sweep_;
    DockMagnificationState state_;
    SlotRegistry registry_;
    HoverSpans hoverSpans_;
    MagnificationResponse response_;
    QPointer<WindowMouseTracker> mouseTracker_;
    QString screenIdentifier_;
    bool screenConfigured_ = false;
    FrameClockFactory frameClockFactory_;
    std::unique_ptr<FrameClock> frameClock_;
    std::function<void()> onTransformsAdvanced_;
    platform::WorkItem mouseExitWork_;
    QString visualHoverClearId_;
    std::function<void()> visualHoverClear_;
    QRectF viewportFrame_;
    QRectF activeContentFrame_;
    QRectF contentViewportFrame_;
    std::optional<double> leadingDeadZoneRestEdge_;
    QSet<SlotRegion> activeHoverRegions_{SlotRegion::content, SlotRegion::leadingAccessory, SlotRegion::trailingAccessory};
    std::optional<double> contentEntryInsetOverride_;
    double currentSpeed_ = 80;
    int entryWarmupFrames_ = 0;
    double lastRecalcPosition_ = -std::numeric_limits<double>::infinity();
    double lastInputPosition_ = -std::numeric_limits<double>::infinity();
    double bounceStartTime_ = 0;
    double lastBounceFrameTime_ = 0;
    double lastFrameTime_ = 0;
    double lastCursorReconcileTime_ = 0;
    double lastEaseToRestTime_ = 0;
    bool positionsDirty_ = false;
    // The pointer moved since the targets were worked out; the next frame works them out.
    bool targetsDirty_ = false;
    bool isAdvancingSprings_ = false;
    bool pendingEaseToRest_ = false;
    bool nearestNotifyPending_ = false;
    bool forcedActive_ = false;
    bool hoverEnteredFromContent_ = false;

    // The coordinator's side of the pause bookkeeping.
    class PauseHost : public MagnificationPauseHost {
    public:
        explicit PauseHost(MagnificationCoordinator& c) : c_(c) {}
        void publishPaused(bool paused) override;
        void markPaused() override;
        void resetPointerTracking() override;
        void easeToRest() override;
        void runOwedRecompute() override;
        void restartPointerInput() override;
        void releaseLiveHold() override;
        void feedCurrentPointer(bool recordOnly) override;
        void clearNearestSlot() override;
        void forgetContentPosition() override;

    private:
        MagnificationCoordinator& c_;
    };
    ElasticEdgeMeasure::Setup elasticSetup() const;

    ElasticEdges elasticEdges_;
    PauseHost pauseHost_{*this};
    MagnificationPauses pauses_{pauseHost_};
};

}  // namespace varomint
