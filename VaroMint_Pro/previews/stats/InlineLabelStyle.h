#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace varomint {

// The caption2 font and the tertiary text style the inline labels are set in.
struct InlineLabelStyle {
    static constexpr double kTertiaryOpacity = 0.5;

    static QFont font(const QWidget& view);
    static QColor color(const QWidget& view);
};

}  // namespace varomint
