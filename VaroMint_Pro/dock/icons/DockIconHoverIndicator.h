#pragma once

#include "VaroMint_Pro/dock/icons/DockIndicator.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

class DockIconHoverState;

// A tile's running indicator (the dot style's strip) drawn with the tile's current hover: the
// bar grows out of the dot row on the dock's hover spring. While the tile launches, the whole
// strip pulses from the moment it is in a window until the launch pulse runs out. [main]
class DockIconHoverIndicator : public QWidget {
    Q_OBJECT

public:
    // The dock's one hover spring, which the tile's card moves on too.
    static constexpr SpringCurve kHoverSpring = DockCardBackground::kHoverSpring;

    // Every field but the hover is the indicator's as given.
    DockIconHoverIndicator(DockIconHoverState* hoverState, const DockIndicator& indicator, QWidget* parent = nullptr);

    void setIndicator(const DockIndicator& indicator);
    // The indicator as drawn now.
    DockIndicator indicator() const;
    // 0 at rest, 1 hovered; between the two while the spring runs.
    double hoverProgress() const { return hover_.value(); }
    // The launch pulse's opacity now; 1 when no pulse runs.
    double pulseOpacity() const { return pulseOpacity_; }
    bool isPulsing() const { return pulse_.isRunning(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isHovered() const;
    void updatePulse();

    QPointer<DockIconHoverState> hoverState_;
    DockIndicator indicator_;
    AnimatedValue hover_;
    Animation pulse_;
    double pulseOpacity_ = 1;
};

}  // namespace varomint
