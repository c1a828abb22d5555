#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"

#include "VaroMint_Pro/settings/FormatArgument.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>

namespace varomint {

namespace {

constexpr double kTextColumnSpacing = 1;
constexpr double kMinimumFlexibleSpace = 4;

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

double naturalWidth(const TrayWidgetText& text) { return QFontMetricsF(text.font()).horizontalAdvance(text.text); }

// The height of a text laid out in `width`: wrapped texts take as many lines as they need, at
// most their limit.
double textHeight(const TrayWidgetText& text, double width) {
    const QFont font = text.font();
    if (text.maxLines <= 1) return lineHeight(font);
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, text.text);
    return std::min(bounds.height(), text.maxLines * lineHeight(font));
}

double iconRowWidth(const TrayWidgetIconRow& row) {
    double width = row.iconCount * row.iconSide + std::max(0, row.iconCount - 1) * TrayWidgetIconRow::kSpacing;
    if (row.rest >= 1) {
        if (row.iconCount > 0) width += TrayWidgetIconRow::kSpacing;
        width += QFontMetricsF(TrayWidgetTilePlacement::restFont())
                     .horizontalAdvance(TrayWidgetTilePlacement::restText(row.rest));
    }
    return width;
}

double iconRowHeight(const TrayWidgetIconRow& row) {
    return std::max(row.iconCount > 0 ? row.iconSide : 0.0,
                    row.rest >= 1 ? lineHeight(TrayWidgetTilePlacement::restFont()) : 0.0);
}

// The icons and the rest count from `left`, centred on `centreY`; the count is cut where the
// row would pass `right`.
void placeIconRow(TrayWidgetTilePlacement& placement, const TrayWidgetIconRow& row, double left, double right,
                  double centreY) {
    double x = left;
    for (int i = 0; i < row.iconCount; ++i) {
        placement.icons.append(QRectF(x, centreY - row.iconSide / 2, row.iconSide, row.iconSide));
        x += row.iconSide + TrayWidgetIconRow::kSpacing;
    }
    if (row.rest >= 1) {
        const QFont font = TrayWidgetTilePlacement::restFont();
        const double natural = QFontMetricsF(font).horizontalAdvance(TrayWidgetTilePlacement::restText(row.rest));
        const double width = std::clamp(right - x, 0.0, natural);
        const double height = lineHeight(font);
        placement.rest = QRectF(x, centreY - height / 2, width, height);
    }
}

}  // namespace

TrayWidgetTileShape::Layout TrayWidgetTileShape::layout() const {
    if (!isElongated()) return Layout::compact;
    return isVertical ? Layout::stackedVertical : Layout::stackedHorizontal;
}

QFont TrayWidgetText::font() const { return systemFont(style, weight); }

QString TrayWidgetTilePlacement::restText(qint64 rest) {
    return safeLocalizedFormat(QStringLiteral("+%lld"), {FormatArgument(rest)});
}

QFont TrayWidgetTilePlacement::restFont() { return systemFont(SystemTextStyle::caption2, QFont::DemiBold); }

TrayWidgetTilePlacement TrayWidgetTilePlacement::place(const TrayWidgetTileLook& look, const TrayWidgetTileShape& shape) {
    TrayWidgetTilePlacement placement;
    const double w = shape.size.width(), h = shape.size.height();
    const double side = shape.symbolSide();
    switch (look.layout) {
    case TrayWidgetTileShape::Layout::compact:
        placement.symbol = QRectF((w - side) / 2, (h - side) / 2, side, side);
        break;
    case TrayWidgetTileShape::Layout::stackedVertical: {
        const double width = std::max(0.0, w - 2 * look.horizontalPadding);
        QList<double> heights;
        for (const TrayWidgetText& text : look.texts) heights.append(textHeight(text, width));
        double total = side;
        for (double height : heights) total += look.spacing + height;
        if (look.iconRow) total += look.spacing + iconRowHeight(*look.iconRow);
        double y = (h - total) / 2;
        placement.symbol = QRectF((w - side) / 2, y, side, side);
        y += side;
        for (double height : heights) {
            y += look.spacing;
            placement.texts.append(QRectF(look.horizontalPadding, y, width, height));
            y += height;
        }
        if (look.iconRow) {
            y += look.spacing;
            const double rowHeight = iconRowHeight(*look.iconRow);
            const double rowWidth = std::min(width, iconRowWidth(*look.iconRow));
            const double left = (w - rowWidth) / 2;
            placeIconRow(placement, *look.iconRow, left, left + rowWidth, y + rowHeight / 2);
        }
        break;
    }
    case TrayWidgetTileShape::Layout::stackedHorizontal: {
        const double padding = look.horizontalPadding;
        const double inner = std::max(0.0, w - 2 * padding);
        double columnWidth = 0, columnHeight = 0;
        for (const TrayWidgetText& text : look.texts) {
            columnWidth = std::max(columnWidth, naturalWidth(text));
            columnHeight += lineHeight(text.font());
        }
        columnHeight += std::max<qsizetype>(0, look.texts.size() - 1) * kTextColumnSpacing;
        const bool trailingRow = look.iconRow && look.iconRow->trailing;
        const double rowWidth = trailingRow ? iconRowWidth(*look.iconRow) : 0;
        // With icons at the trailing end the stack fills the tile; otherwise it is centred.
        const double reserved = trailingRow ? 2 * look.spacing + kMinimumFlexibleSpace + rowWidth : 0;
        columnWidth = std::clamp(columnWidth, 0.0, std::max(0.0, inner - side - look.spacing - reserved));
        const double content = side + (look.texts.isEmpty() ? 0 : look.spacing + columnWidth);
        const double left = trailingRow ? padding : padding + std::max(0.0, (inner - content) / 2);
        placement.symbol = QRectF(left, (h - side) / 2, side, side);
        double y = (h - columnHeight) / 2;
        for (const TrayWidgetText& text : look.texts) {
            const double height = lineHeight(text.font());
            placement.texts.append(QRectF(left + side + look.spacing, y, columnWidth, height));
            y += height + kTextColumnSpacing;
        }
        if (trailingRow) placeIconRow(placement, *look.iconRow, w - padding - rowWidth, w - padding, h / 2);
        break;
    }
    }
    return placement;
}

}  // namespace varomint
