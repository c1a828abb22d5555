#pragma once

#include "VaroMint_Pro/dock/icons/DockIndicator.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

class DockIconHoverState;

// A tile's running indicator (the dot style's strip) drawn with the tile's current hover. [main]
class DockIconHoverIndicator : public QWidget {
    Q_OBJECT

public:
    // Every field but the hover is the indicator's as given.
    DockIconHoverIndicator(DockIconHoverState* hoverState, const DockIndicator& indicator, QWidget* parent = nullptr);

    void setIndicator(const DockIndicator& indicator);
    // The indicator as drawn now.
    DockIndicator indicator() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<DockIconHoverState> hoverState_;
    DockIndicator indicator_;
};

}  // namespace varomint
