#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/panels/PanelFootprintRetainer.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class PanelCoordinator;

// The invisible view behind a dismissible content that, while its window is shown, polls the
// pointer every 0.1 s (0.05 s when "panelDismissDelay" is below 0.1 s), keeps the coordinator's
// mouseIsWithinPanel current and schedules, cancels and runs the dismissal.
class PanelMouseTrackingView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kGraceZonePadding = 15;
    static constexpr double kInitialCheckSeconds = 0.1;

    PanelMouseTrackingView(PanelCoordinator& coordinator, QWidget* parent);
    ~PanelMouseTrackingView() override;

    // Replaces the four values; polling is not restarted.
    void configure(std::optional<QRectF> anchorRect, std::function<bool()> isAnchorStillHovered, bool retainOriginalFrame,
                   std::function<void()> onDismiss);

    void startPolling();
    void stopPolling();
    void checkInitialPosition();
    void pollPointer();
    void scheduleDismissal();
    void dismissIfOutside();
    QRectF effectivePanelFrame();
    bool isOverChildPanel(QPointF point);

    bool isPolling() const { return polling_; }
    bool hasPendingDismissal() const { return pendingDismissal_.isValid() && !pendingDismissal_.isCancelled(); }
    const PanelFootprintRetainer& footprint() const { return footprint_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Tests {
        bool onPanel = false;
        bool inAnchorZone = false;
        bool anchorHovered = false;
    };
    Tests baseTests(QPointF pointer);
    bool fileDragHolds();
    void scheduleTick();

    PanelCoordinator& coordinator_;
    std::optional<QRectF> anchorRect_;
    std::function<bool()> isAnchorStillHovered_;
    bool retainOriginalFrame_ = false;
    std::function<void()> onDismiss_;
    bool polling_ = false;
    double pollSeconds_ = 0.1;
    platform::WorkItem tick_;
    platform::WorkItem initialCheck_;
    platform::WorkItem pendingDismissal_;
    PanelFootprintRetainer footprint_;
};

}  // namespace varomint
