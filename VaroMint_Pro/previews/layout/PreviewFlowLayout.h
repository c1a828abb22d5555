#pragma once

#include "VaroMint_Pro/previews/PreviewPanelRowLayoutItem.h"
#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>
#include <QSizeF>

namespace varomint {

class WindowPreviewPanelContent;

// Preview cards broken into rows, and the size the rows take: what the strip arrangement and the
// grid container both draw. `rows` holds, per row, indices into the previews laid out, in order.
struct PreviewFlowLayout {
    QList<QList<int>> rows;
    double width = 0;
    double height = 0;

    bool operator==(const PreviewFlowLayout&) const = default;

    // Between cards and between rows.
    static constexpr double kGap = 12;
    // Added once to each dimension of a card's image box.
    static constexpr double kCardPadding = 12;
    // Around the rows, on every edge.
    static constexpr double kOuterPadding = 2;
    // Share of the screen's visible height the rows may take.
    static constexpr double kHeightShare = 0.72;
    // Stand-ins when there is no screen at all.
    static constexpr double kFallbackScreenWidth = 800;
    static constexpr double kFallbackScreenHeight = 700;
    static constexpr double kGridWidthShare = 0.92;
    static constexpr double kGridWidthInset = 24;
    static constexpr double kStripWidthInset = 36;
    static constexpr double kMinimumViewportWidth = 100;
};

// Whole pixels that hold `points`; what rounding noise adds to a whole number is not a pixel.
int wholePixels(double points);

// The rows of `previews` (the panel's visible previews) for the panel's configuration, layout and
// screen (the main screen when the panel has none).
PreviewFlowLayout computeFlowLayout(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews);

// A card's size before it is drawn: its image box plus padding, plus the bars above or below the
// image that the card will draw.
QSizeF flowCardSize(const WindowPreviewPanelContent& panel, const WindowPreview& preview);

// The width the rows may use: maxViewportWidth when given, else derived from the screen.
double availableViewportWidth(const WindowPreviewPanelContent& panel);
// The height the rows may use before they scroll: 72 % of the screen's visible height.
double flowHeightLimit(const WindowPreviewPanelContent& panel);

// `indices` cut into consecutive rows. With `exact` every row holds `perRow` (the last the
// rest); otherwise the rows are balanced over at most `rowLimit` rows. Empty when perRow or
// rowLimit is below 1.
QList<QList<int>> chunkIndices(const QList<int>& indices, int perRow, int rowLimit, bool exact);

// The horizontal centre of every card, measured from the leading edge of the rows without the
// outer padding; rows are centred in the vertical direction and leading-aligned in the
// horizontal one. Indices outside `previews` are skipped.
PreviewPanelRowLayout flowRowLayoutItems(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews,
                                         const QList<QList<int>>& rows);

}  // namespace varomint
