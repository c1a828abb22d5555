#pragma once

#include "VaroMint_Pro/dock/view/DockViewInputs.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

#include <QMargins>
#include <QWidget>

#include <optional>

namespace varomint {

// The dock content of one screen, as the dock window code sees it: it takes the container's
// inputs, reports the tooltip its icons ask for, and sizes itself to its ideal size.
class DockView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Called on every evaluation of the container with the values read anew.
    virtual void setInputs(const DockViewInputs& inputs) = 0;
    // Room the view draws in beyond its frame (magnified icons reach past the dock): the
    // container makes the view's widget that much larger around the frame.
    virtual QMargins drawingOverflow() const { return {}; }
    // The window is closing and the view goes a turn later: from now on it follows nothing, as
    // the services its inputs point to may go before it does.
    virtual void retire() {}

signals:
    // The tooltip the icons ask for, the first in view order; none when no icon asks.
    void tooltipChanged(const std::optional<varomint::TooltipData>& tooltip);
};

}  // namespace varomint
