#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

class QWidget;

namespace varomint {

// The frame an action icon button gives its content: a square `size` points a side, centred in
// what it is offered; without a size, the whole offered width at 36 points high.
struct ActionIconFrame {
    static constexpr double kDefaultHeight = 36;

    std::optional<double> size;

    // The content's rectangle inside `offered`.
    QRectF place(const QRectF& offered) const;
    // What the content asks for; without a size the width is the height, a minimum to grow from.
    QSizeF sizeHint() const;
    // Fixes `widget` to the square, or to the height with a width that fills its row.
    void apply(QWidget& widget) const;
};

}  // namespace varomint
