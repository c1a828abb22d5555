#pragma once

#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"

#include <QWidget>

namespace varomint {

// An application icon as the dock marks it when open: alone, with a dot, or on an accent card. [main]
class IndicatorGlyph : public QWidget {
    Q_OBJECT

public:
    explicit IndicatorGlyph(RunningAppIndicatorStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RunningAppIndicatorStyle style_;
};

}  // namespace varomint
