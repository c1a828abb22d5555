#pragma once

#include "VaroMint_Pro/dock/icons/DockIndicator.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QWidget>

namespace varomint {

// The 6-pt strip beside a tile of the dot style. Hover changes move on the hover spring; every
// other change shows at once. The colours are read at each paint. [main]
class DockIndicatorView : public QWidget {
    Q_OBJECT

public:
    // The dock's one hover spring, which the tile's card moves on too.
    static constexpr SpringCurve kHoverSpring = DockCardBackground::kHoverSpring;

    explicit DockIndicatorView(const DockIndicator& indicator, QWidget* parent = nullptr);

    const DockIndicator& indicator() const { return indicator_; }
    void setIndicator(const DockIndicator& indicator);
    // 0 at rest, 1 hovered; between the two while the spring runs.
    double hoverProgress() const { return hover_.value(); }
    // The launch pulse's current opacity, from whoever runs the pulse.
    void setPulseOpacity(double opacity);
    void setColorScheme(ColorScheme scheme);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockIndicator indicator_;
    ColorScheme scheme_;
    double pulseOpacity_ = 1;
    AnimatedValue hover_;
};

}  // namespace varomint
