#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace varomint {

namespace {

using Layout = PreviewFlowLayout;

std::optional<platform::Screen> panelScreen(const WindowPreviewPanelContent& panel) {
    if (panel.inputs().screen) return panel.inputs().screen;
    return platform::Platform::current().screens().mainScreen();
}

bool isVertical(const PreviewConfiguration& configuration) {
    return configuration.gridScrollDirection == PreviewPanelScrollDirection::vertical;
}

QList<QSizeF> measureCards(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews) {
    QList<QSizeF> sizes;
    sizes.reserve(previews.size());
    for (const WindowPreview& preview : previews) sizes.append(flowCardSize(panel, preview));
    return sizes;
}

// Width of a row: its cards and the gaps between them.
double rowWidth(const QList<int>& row, const QList<QSizeF>& sizes) {
    double width = 0;
    for (const int index : row) width += sizes[index].width();
    return width + Layout::kGap * double(std::max<qsizetype>(row.size() - 1, 0));
}

}  // namespace

int wholePixels(double points) { return int(std::ceil(points - 1e-6)); }

QSizeF flowCardSize(const WindowPreviewPanelContent& panel, const WindowPreview& preview) {
    const PreviewConfiguration& configuration = panel.configuration();
    const QSizeF box = panel.previewImageSize(preview);
    const double bars =
        previewCardBarsHeight(configuration, cardTitle(configuration, preview), !panel.previewActions(preview).isEmpty());
    return {box.width() + Layout::kCardPadding, box.height() + Layout::kCardPadding + bars};
}

double availableViewportWidth(const WindowPreviewPanelContent& panel) {
    if (const std::optional<double> limit = panel.inputs().maxViewportWidth)
        return std::max(*limit, Layout::kMinimumViewportWidth);
    const std::optional<platform::Screen> screen = panelScreen(panel);
    const double width = screen ? screen->visibleFrame.width() : Layout::kFallbackScreenWidth;
    const double usable = panel.inputs().layout == WindowPreviewPanelLayout::grid
                              ? width * Layout::kGridWidthShare - Layout::kGridWidthInset
                              : width - Layout::kStripWidthInset;
    return std::max(usable, Layout::kMinimumViewportWidth);
}

double flowHeightLimit(const WindowPreviewPanelContent& panel) {
    const std::optional<platform::Screen> screen = panelScreen(panel);
    const double height = screen ? screen->visibleFrame.height() : Layout::kFallbackScreenHeight;
    return height * Layout::kHeightShare;
}

QList<QList<int>> chunkIndices(const QList<int>& indices, int perRow, int rowLimit, bool exact) {
    QList<QList<int>> rows;
    if (perRow < 1 || rowLimit < 1 || indices.isEmpty()) return rows;
    const qsizetype count = indices.size();
    qsizetype size = perRow;
    if (!exact) {
        const qsizetype rowsNeeded = (count + perRow - 1) / perRow;
        const qsizetype rowCount = std::min<qsizetype>(rowLimit, rowsNeeded);
        size = (count + rowCount - 1) / rowCount;
    }
    for (qsizetype start = 0; start < count; start += size) rows.append(indices.mid(start, size));
    return rows;
}

PreviewFlowLayout computeFlowLayout(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews) {
    const PreviewConfiguration& configuration = panel.configuration();
    const int n = int(previews.size());
    const QList<QSizeF> sizes = measureCards(panel, previews);

    double maxW = configuration.cardWidth;
    double maxH = WindowPreviewPanelContent::kImageAspect * configuration.cardWidth;
    if (n > 0) {
        maxW = 0;
        maxH = 0;
        for (const QSizeF& size : sizes) {
            maxW = std::max(maxW, size.width());
            maxH = std::max(maxH, size.height());
        }
    }
    if (maxW <= 1) maxW = 1;
    double limit = flowHeightLimit(panel);
    if (maxH <= 1) {
        maxH = 1;
        limit = std::max(limit, 1.0);
    } else {
        // A limit always admits one card.
        limit = std::max(limit, maxH);
    }

    const double viewport = availableViewportWidth(panel);
    const int columnsFit = int(std::floor((viewport + Layout::kGap) / (maxW + Layout::kGap)));
    const int rowsFit = std::max(1, int(std::floor((limit + Layout::kGap) / (maxH + Layout::kGap))));
    const qint64 tracks = configuration.maxGridTracks;

    QList<int> indices(n);
    for (int i = 0; i < n; ++i) indices[i] = i;

    PreviewFlowLayout layout;
    if (isVertical(configuration)) {
        qint64 columns = std::max(1, columnsFit);
        if (tracks >= 1) columns = configuration.ignoresScreenLimit ? tracks : std::min(columns, tracks);
        columns = std::max<qint64>(1, std::min<qint64>(columns, n));
        layout.rows = chunkIndices(indices, int(std::min<qint64>(columns, INT_MAX)), rowsFit, true);
    } else {
        qint64 rowCount = 1;
        if (n > std::max(1, columnsFit)) {
            qint64 wanted = rowsFit;
            if (tracks >= 1) wanted = configuration.ignoresScreenLimit ? tracks : std::min<qint64>(rowsFit, tracks);
            rowCount = std::max<qint64>(1, std::min<qint64>(wanted, n));
        }
        const int perRow = std::max(1, int((n + rowCount - 1) / rowCount));
        layout.rows = chunkIndices(indices, perRow, int(rowCount), false);
    }

    double widest = 0;
    double height = 0;
    for (const QList<int>& row : layout.rows) {
        widest = std::max(widest, rowWidth(row, sizes));
        double tallest = row.isEmpty() ? maxH : 0;
        for (const int index : row) tallest = std::max(tallest, sizes[index].height());
        height += tallest;
    }
    const double outer = 2 * Layout::kOuterPadding;
    layout.width = widest + outer;
    layout.height = height + Layout::kGap * double(std::max<qsizetype>(layout.rows.size() - 1, 0)) + outer;
    if (!configuration.ignoresScreenLimit) {
        layout.width = std::min(layout.width, viewport);
        layout.height = std::min(layout.height, limit + outer);
    }
    return layout;
}

PreviewPanelRowLayout flowRowLayoutItems(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews,
                                         const QList<QList<int>>& rows) {
    const bool centred = isVertical(panel.configuration());
    QList<QList<int>> kept;
    kept.reserve(rows.size());
    for (const QList<int>& row : rows) {
        QList<int> inside;
        for (const int index : row)
            if (index >= 0 && index < previews.size()) inside.append(index);
        kept.append(inside);
    }
    const QList<QSizeF> sizes = measureCards(panel, previews);
    double widest = 0;
    for (const QList<int>& row : kept) widest = std::max(widest, rowWidth(row, sizes));

    PreviewPanelRowLayout report;
    report.reserve(kept.size());
    for (const QList<int>& row : kept) {
        double x = centred ? (widest - rowWidth(row, sizes)) / 2 : 0;
        QList<PreviewPanelRowLayoutItem> items;
        items.reserve(row.size());
        for (const int index : row) {
            const double width = sizes[index].width();
            items.append({previews[index].windowId, x + width / 2});
            x += width + Layout::kGap;
        }
        report.append(items);
    }
    return report;
}

}  // namespace varomint
