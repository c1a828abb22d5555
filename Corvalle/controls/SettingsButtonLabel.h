#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace corvalle {

// A button's label: an optional symbol, then an optional text, side by side and centred.
struct SettingsButtonLabel {
    std::optional<QString> symbol;
    std::optional<QString> text;
    QFont font;
    QColor color;
    int spacing = 6;
    // The symbol's side; 0 takes the font's height.
    double symbolSize = 0;

    QSize size() const;
    void paint(QPainter& painter, const QRectF& rect, double deviceScale) const;
};

}  // namespace corvalle
