#pragma once

#include "VaroMint_Pro/settings/RunningAppIndicatorStyle.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class IndicatorGlyph : public QWidget {
    Q_OBJECT

public:
    explicit IndicatorGlyph(RunningAppIndicatorStyle style, QWidget* parent = nullptr);
};

}  // namespace varomint
