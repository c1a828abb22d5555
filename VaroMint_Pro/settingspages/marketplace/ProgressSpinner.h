#pragma once

#include "VaroMint_Pro/ui/ProgressRing.h"

namespace varomint {

// A small circular progress indicator of the settings window, in its secondary text tint,
// turning once every 0.9 s while shown. [main]
class ProgressSpinner final : public ProgressRing {
    Q_OBJECT

public:
    explicit ProgressSpinner(int side = 16, QWidget* parent = nullptr) : ProgressRing(side, 0.9, parent) {}

    QSize sizeHint() const override { return size(); }

protected:
    QColor ringColor() const override;
};

}  // namespace varomint
