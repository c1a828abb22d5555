#pragma once

#include "VaroMint_Pro/dock/window/services/magnification/MagnificationPauseHost.h"
#include "VaroMint_Pro/dock/window/services/magnification/MagnificationPauses.h"
#include "VaroMint_Pro/dock/model/DockPosition.h"
#include "VaroMint_Pro/dock/window/services/DockMagnificationState.h"
#include "VaroMint_Pro/dock/window/services/MagnificationPauseReason.h"
#include "VaroMint_Pro/panels/PanelDockHosts.h"
#include "VaroMint_Pro/settings/MagnificationStyle.h"

#include "Platform/exec/WorkItem.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class ElasticStretchLayerHost;
class WindowMouseTracker;

// The magnification of one dock window: the settings the window code writes, the pause reasons,
// the timed pauses of slides and expansion, and the links to the window's pointer view and
// stretch hosts. The springs that move the icons belong to the dock's motion and override the
// virtual steps. Main thread.
class MagnificationCoordinator : public PanelMagnificationCoordinator {
    Q_OBJECT

public:
    using PauseReason = MagnificationPauseReason;

    explicit MagnificationCoordinator(QObject* parent = nullptr);
    ~MagnificationCoordinator() override;

    // Written by the window code.
    double iconSize = 0;
    bool enabled = false;
    double maxScale = 1;
    double effectDistance = 0;
    DockPosition dockPosition = DockPosition::bottom;
    MagnificationStyle style = MagnificationStyle::scale;
    bool mergedHoverSpansDirty = false;
    bool hasBounceActivity = false;
    double scrollOffset = 0;
    double deadZoneSuppressedUntil = 0;  // uptime seconds
    bool edgeZoneDisabled = false;
    std::optional<QPointF> expansionPauseMousePos;  // screen coordinates
    std::function<void()> onStructuralSlideEnded;
    double smoothedCursorSpeed = 0;  // points per second, written by the dock's motion

    DockMagnificationState& state() { return state_; }
    const DockMagnificationState& state() const { return state_; }
    const QSet<PauseReason>& pauseReasons() const { return pauses_.reasons(); }
    bool isPaused() const { return pauses_.isPaused(); }
    bool isStructuralSlideActive() const { return pauses_.isStructuralSlideActive(); }
    // Every pause source and its timing (file drags, scrolling, ...).
    MagnificationPauses& pauses() { return pauses_; }
    const MagnificationPauses& pauses() const { return pauses_; }
    WindowMouseTracker* mouseTracker() const;
    void setMouseTracker(WindowMouseTracker* tracker);
    const QString& screenIdentifier() const { return screenIdentifier_; }
    std::optional<double> revealSeedDeadline() const {
        if (pauses_.revealSeedDeadline() == 0) return std::nullopt;
        return pauses_.revealSeedDeadline();
    }

    void pause(const PauseReason& reason);
    void resume(const PauseReason& reason);
    void pauseForExpansionAnimation(double duration);
    void beginAutoHideSlide();
    void scheduleRevealSeed(double delay);
    void beginStructuralSlide(double duration);
    void beginFileDrag() { pauses_.beginFileDrag(); }
    void endFileDrag() { pauses_.endFileDrag(); }
    void cancelFileDrag() { pauses_.cancelFileDrag(); }
    void pauseForScroll(double hold) { pauses_.pauseForScroll(hold); }
    // Springs, a bounce, a recent ease to rest, or a slot away from rest.
    virtual bool isMagnificationActive() const { return magnificationActive_; }
    // Until the dock's motion drives it.
    void setMagnificationActive(bool active) { magnificationActive_ = active; }
    void configureScreen(const QString& stableDisplayIdentifier);
    void resetForProfileChange();
    virtual void recomputeSlotPositions();
    virtual void refreshMagnification();
    void tearDown();
    virtual void updatePointer(int flag, const QPointF& trackerPoint);
    void schedulePointerExit();
    struct SlotTransform {
        double scale = 1;
        double nudge = 0;  // along the dock
    };
    // The last scale and nudge applied to the slot registered under `slotId`; none without such
    // a slot. A plain read.
    virtual std::optional<SlotTransform> lastSlotTransform(const QString& slotId) const {
        Q_UNUSED(slotId);
        return std::nullopt;
    }
    // Maps a point on the magnified icons to the unmagnified layout (tracker coordinates).
    virtual QPointF unmagnifiedPoint(const QPointF& trackerPoint) const { return trackerPoint; }

    // Notes a tile's hover entry (media time now); true during a fast sweep: the cursor moves
    // faster than 1000 pt/s or more than two entries fell within the last 0.14 s.
    bool registerHoverEntry();
    const QList<double>& recentHoverEntryTimes() const { return recentHoverEntryTimes_; }
    // One visual hover per dock window: a clear registered under another id first runs the
    // pending one, so the previously hovered tile drops its hover at once.
    void setVisualHoverClear(const QString& id, std::function<void()> clear);
    // Drops the pending clear without running it, when it is `id`'s.
    void flushVisualHoverClear(const QString& id);
    // Removes the pending clear and runs it.
    void runVisualHoverClear();
    bool hasVisualHoverClear(const QString& id) const { return visualHoverClearId_ == id && visualHoverClear_; }

    // Stretch hosts follow the magnification's lateral expansions.
    void registerStretchHost(ElasticStretchLayerHost* host);
    void applyStretch();

    QUuid beginPopover(bool keepLive) override;
    void endPopover(const QUuid& token) override;
    QRectF magnifiedSlotFrame(const QString& slotKey, const QRectF& baseFrame) const override;
    bool hasFrozenLivePopovers() const override { return pauses_.hasFrozenLivePopovers(); }
    void setOnTransformsAdvanced(std::function<void()> callback) override;

protected:
    virtual void handlePointerExit() {}
    bool recomputeDeferred() const { return recomputeDeferred_; }

private:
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

    DockMagnificationState state_;
    PauseHost pauseHost_{*this};
    MagnificationPauses pauses_{pauseHost_};
    QPointer<WindowMouseTracker> mouseTracker_;
    QList<QPointer<ElasticStretchLayerHost>> stretchHosts_;
    QString screenIdentifier_;
    std::function<void()> onTransformsAdvanced_;
    platform::WorkItem pointerExit_;
    QList<double> recentHoverEntryTimes_;
    QString visualHoverClearId_;
    std::function<void()> visualHoverClear_;
    bool magnificationActive_ = false;
    bool recomputeDeferred_ = false;
    bool hoverEnteredFromContent_ = false;
    double lastInputPosition_ = 0;
};

}  // namespace varomint
