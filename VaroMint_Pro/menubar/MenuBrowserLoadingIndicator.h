#pragma once

#include "VaroMint_Pro/ui/ProgressRing.h"

namespace varomint {

// The browser's small progress indicator, in the panel's secondary colour. [main]
class MenuBrowserLoadingIndicator final : public ProgressRing {
    Q_OBJECT

public:
    static constexpr int kSide = 16;

    explicit MenuBrowserLoadingIndicator(QWidget* parent = nullptr) : ProgressRing(kSide, 1.0, parent) {}

protected:
    QColor ringColor() const override;
};

}  // namespace varomint
