#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace varomint {

// Where the quick actions tile puts its pinned buttons: nothing but a placeholder without any,
// one line across the dock in the compact form, else a grid whose cells come closest to square.
struct QuickActionsLayout {
    enum class Arrangement { placeholder, line, grid };

    // Below this smaller side the symbols are drawn at the medium scale, from it at the large.
    static constexpr double kLargeScaleMinimumSide = 50;
    static constexpr qsizetype kMostInLine = 2;

    static Arrangement arrangement(qsizetype count, bool slimLayout);
    // The column count whose cells (w / c by h / rows) are nearest to square; the fewer columns
    // on a tie. n itself below two buttons or before the tile has a size, and 1 for none.
    static int gridColumns(qsizetype count, double width, double height);
    // max(0.16 x the smaller side, 6).
    static double cornerRadius(QSizeF size);
    static bool usesLargeScale(QSizeF size);

    // The buttons' frames in `size`, in the order of the pinned list; none for the placeholder.
    // A line is a row in a vertical dock and a column in a horizontal one, of squares fitted
    // into their share; grid cells fill their share of each row.
    static QList<QRectF> buttonFrames(qsizetype count, QSizeF size, bool isVertical, bool slimLayout, double spacing);
    // The smallest size that holds a line's buttons across `size`, for a tile that keeps to
    // what its buttons need along the dock.
    static QSizeF lineExtent(qsizetype count, QSizeF size, bool isVertical, double spacing);
};

}  // namespace varomint
