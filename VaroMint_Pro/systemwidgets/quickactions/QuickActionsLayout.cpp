#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionsLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varomint {

namespace {

constexpr double kCornerRadiusFraction = 0.16;
constexpr double kMinimumCornerRadius = 6;

// Each of `count` shares of `length`, `spacing` apart; never negative.
double share(double length, qsizetype count, double spacing) {
    if (count <= 0) return 0;
    return std::max(0.0, (length - double(count - 1) * spacing) / double(count));
}

}  // namespace

QuickActionsLayout::Arrangement QuickActionsLayout::arrangement(qsizetype count, bool slimLayout) {
    if (count <= 0) return Arrangement::placeholder;
    if (slimLayout && count <= kMostInLine) return Arrangement::line;
    return Arrangement::grid;
}

int QuickActionsLayout::gridColumns(qsizetype count, double width, double height) {
    if (count < 2 || width <= 0 || height <= 0) return count == 0 ? 1 : int(count);
    const double aspect = width / height;
    int best = 1;
    double bestError = std::numeric_limits<double>::infinity();
    for (int columns = 1; columns <= count; ++columns) {
        const qsizetype rows = (count + columns - 1) / columns;
        const double error = std::abs(std::log(double(rows) * aspect / double(columns)));
        if (error < bestError) {
            best = columns;
            bestError = error;
        }
    }
    return best;
}

double QuickActionsLayout::cornerRadius(QSizeF size) {
    return std::max(kCornerRadiusFraction * std::min(size.width(), size.height()), kMinimumCornerRadius);
}

bool QuickActionsLayout::usesLargeScale(QSizeF size) {
    return std::min(size.width(), size.height()) >= kLargeScaleMinimumSide;
}

QList<QRectF> QuickActionsLayout::buttonFrames(qsizetype count, QSizeF size, bool isVertical, bool slimLayout,
                                               double spacing) {
    QList<QRectF> frames;
    const double w = std::max(0.0, size.width());
    const double h = std::max(0.0, size.height());
    switch (arrangement(count, slimLayout)) {
    case Arrangement::placeholder: break;
    case Arrangement::line: {
        // Side by side in a vertical dock, one above the other in a horizontal one, centred.
        const double side = isVertical ? std::min(share(w, count, spacing), h) : std::min(share(h, count, spacing), w);
        const double length = double(count) * side + double(count - 1) * spacing;
        for (qsizetype i = 0; i < count; ++i) {
            const double along = (isVertical ? (w - length) / 2 : (h - length) / 2) + double(i) * (side + spacing);
            frames.append(isVertical ? QRectF(along, (h - side) / 2, side, side) : QRectF((w - side) / 2, along, side, side));
        }
        break;
    }
    case Arrangement::grid: {
        const int columns = gridColumns(count, w, h);
        const qsizetype rows = (count + columns - 1) / columns;
        const double cellWidth = share(w, columns, spacing);
        const double cellHeight = share(h, rows, spacing);
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype row = i / columns;
            const qsizetype column = i % columns;
            frames.append(QRectF(double(column) * (cellWidth + spacing), double(row) * (cellHeight + spacing), cellWidth,
                                 cellHeight));
        }
        break;
    }
    }
    return frames;
}

QSizeF QuickActionsLayout::lineExtent(qsizetype count, QSizeF size, bool isVertical, double spacing) {
    QRectF bounds;
    for (const QRectF& frame : buttonFrames(count, size, isVertical, true, spacing)) bounds |= frame;
    return isVertical ? QSizeF(size.width(), bounds.height()) : QSizeF(bounds.width(), size.height());
}

}  // namespace varomint
