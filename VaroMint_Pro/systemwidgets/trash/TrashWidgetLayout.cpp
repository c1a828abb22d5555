#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetLayout.h"

#include "VaroMint_Pro/core/LocalizedText.h"

#include <QFontMetricsF>

#include <algorithm>

namespace varomint {

namespace {

double lineHeight(const TrayWidgetText& text) { return QFontMetricsF(text.font()).height(); }

double naturalWidth(const std::optional<TrayWidgetText>& text) {
    return text ? QFontMetricsF(text->font()).horizontalAdvance(text->text) : 0.0;
}

}  // namespace

QString TrashWidgetLayout::titleText() { return localizedText(u"Trash", u"Trash widget label"); }

QString TrashWidgetLayout::statusText(bool hasItems) {
    return hasItems ? localizedText(u"Contains items", u"Trash widget status")
                    : localizedText(u"Empty", u"Trash widget empty status");
}

QString TrashWidgetLayout::buttonLabel() { return localizedText(u"Empty", u"Empty trash button"); }

TrashWidgetLayout TrashWidgetLayout::make(QSizeF size, bool isVertical, bool hasItems) {
    TrashWidgetLayout layout{.shape = {size, isVertical}};
    const TrayWidgetTileShape& shape = layout.shape;
    if (!shape.isElongated()) return layout;
    const double s = shape.minSide();
    const bool veryLong = shape.isVeryLong();
    if (isVertical) {
        layout.kind = Kind::column;
        layout.spacing = kColumnSpacingScale * s;
        layout.horizontalPadding = kColumnPadding;
        layout.title = TrayWidgetText{titleText(), SystemTextStyle::caption2, QFont::Medium, TrayWidgetTone::secondary};
        if (veryLong) {
            layout.status = TrayWidgetText{statusText(hasItems), SystemTextStyle::caption2, QFont::Normal,
                                           TrayWidgetTone::tertiary, 1, kStatusMinimumScale};
            layout.showsButton = hasItems;
        }
        return layout;
    }
    layout.kind = veryLong ? Kind::wideRow : Kind::row;
    layout.spacing = kRowSpacingScale * s;
    layout.horizontalPadding = veryLong ? kWideRowPadding : 0;
    layout.title = TrayWidgetText{titleText(), SystemTextStyle::subheadline, QFont::DemiBold, TrayWidgetTone::primary};
    if (veryLong)
        layout.status = TrayWidgetText{statusText(hasItems), SystemTextStyle::caption2, QFont::Normal,
                                       TrayWidgetTone::secondary};
    layout.showsButton = hasItems;
    return layout;
}

QSizeF TrashWidgetLayout::buttonSpace() const {
    const double w = shape.size.width(), h = shape.size.height(), i = iconSide();
    const double titleH = title ? lineHeight(*title) : 0;
    switch (kind) {
    case Kind::iconOnly: return {};
    case Kind::column: {
        const double used = i + titleH + (status ? lineHeight(*status) + spacing : 0) + 2 * spacing + kButtonTopPadding;
        return {std::max(0.0, w - 2 * horizontalPadding), std::max(0.0, h - used)};
    }
    case Kind::row: return {std::max(0.0, w - i - spacing), std::max(0.0, h - titleH - kTextSpacing)};
    // The title keeps its width; the status line is cut before the button changes.
    case Kind::wideRow:
        return {std::max(0.0, w - 2 * horizontalPadding - i - naturalWidth(title) - 3 * spacing - kMinimumSpacer), h};
    }
    return {};
}

TrashWidgetLayout::Placement TrashWidgetLayout::place(QSizeF buttonSize) const {
    const double w = shape.size.width(), h = shape.size.height(), i = iconSide();
    const QSizeF button = showsButton ? buttonSize : QSizeF();
    Placement placed;
    switch (kind) {
    case Kind::iconOnly:
        placed.icon = QRectF((w - i) / 2, (h - i) / 2, i, i);
        return placed;
    case Kind::column: {
        const double textWidth = std::max(0.0, w - 2 * horizontalPadding);
        const double titleH = lineHeight(*title);
        const double statusH = status ? lineHeight(*status) : 0;
        double total = i + spacing + titleH;
        if (status) total += spacing + statusH;
        if (showsButton) total += spacing + kButtonTopPadding + button.height();
        double y = (h - total) / 2;
        placed.icon = QRectF((w - i) / 2, y, i, i);
        y += i + spacing;
        placed.title = QRectF(horizontalPadding, y, textWidth, titleH);
        y += titleH;
        if (status) {
            y += spacing;
            placed.status = QRectF(horizontalPadding, y, textWidth, statusH);
            y += statusH;
        }
        if (showsButton)
            placed.button = QRectF((w - button.width()) / 2, y + spacing + kButtonTopPadding, button.width(),
                                   button.height());
        return placed;
    }
    case Kind::row: {
        const double titleH = lineHeight(*title);
        const double columnWidth = std::min(std::max(naturalWidth(title), button.width()), std::max(0.0, w - i - spacing));
        const double columnHeight = titleH + (showsButton ? kTextSpacing + button.height() : 0);
        const double left = (w - (i + spacing + columnWidth)) / 2;
        const double textLeft = left + i + spacing;
        const double top = (h - columnHeight) / 2;
        placed.icon = QRectF(left, (h - i) / 2, i, i);
        placed.title = QRectF(textLeft, top, columnWidth, titleH);
        if (showsButton) placed.button = QRectF(QPointF(textLeft, top + titleH + kTextSpacing), button);
        return placed;
    }
    case Kind::wideRow: {
        const double titleH = lineHeight(*title);
        const double statusH = lineHeight(*status);
        const double textLeft = horizontalPadding + i + spacing;
        const double right = w - horizontalPadding;
        const double reserved = spacing + kMinimumSpacer + (showsButton ? spacing + button.width() : 0);
        const double columnWidth =
            std::clamp(std::max(naturalWidth(title), naturalWidth(status)), 0.0, std::max(0.0, right - reserved - textLeft));
        const double top = (h - (titleH + kTextSpacing + statusH)) / 2;
        placed.icon = QRectF(horizontalPadding, (h - i) / 2, i, i);
        placed.title = QRectF(textLeft, top, columnWidth, titleH);
        placed.status = QRectF(textLeft, top + titleH + kTextSpacing, columnWidth, statusH);
        if (showsButton)
            placed.button = QRectF(QPointF(right - button.width(), (h - button.height()) / 2), button);
        return placed;
    }
    }
    return placed;
}

}  // namespace varomint
