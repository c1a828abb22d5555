#pragma once

#include "VaroMint_Pro/dock/window/services/TooltipOverlayInputs.h"

#include <QWidget>

namespace varomint {

// Shows, places and fades the tooltip pill of one dock window. The dock's icons provide the
// drawing; the window code only hands it its inputs.
class TooltipOverlay : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void setInputs(const TooltipOverlayInputs& inputs) { inputs_ = inputs; }
    const TooltipOverlayInputs& inputs() const { return inputs_; }

private:
    TooltipOverlayInputs inputs_;
};

}  // namespace varomint
