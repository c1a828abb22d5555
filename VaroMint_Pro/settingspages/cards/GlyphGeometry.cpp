#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"

#include <algorithm>

namespace varomint::glyphs {

namespace {

constexpr double kSpacingSquare = 11;
constexpr double kIconSide = 38;
constexpr double kIndicatorCardSide = 50;
constexpr double kIndicatorDotSide = 6;
constexpr double kIndicatorDotGap = 4;

// The children of the miniature's row, leading to trailing, as sizes in points.
QList<QSizeF> miniDockItems(const MiniDockShape& shape) {
    const double s = shape.iconScale;
    QList<QSizeF> items;
    if (shape.showProfileButton) {
        items.append({9 * s, 9 * s});
        if (shape.style == DockStyle::floating) items.append({1, 7 * s});
    }
    for (int i = 0; i < std::max(0, shape.iconCount); ++i) items.append({7 * s, 7 * s});
    return items;
}

QSizeF rowSize(const QList<QSizeF>& items, double spacing) {
    double width = 0;
    double height = 0;
    for (const QSizeF& item : items) {
        width += item.width();
        height = std::max(height, item.height());
    }
    if (items.size() > 1) width += spacing * double(items.size() - 1);
    return {width, height};
}

}  // namespace

double radiusSampleCornerRadius(double radius) { return std::min(15.0, radius * 0.4); }

double spacingSampleGap(double spacing) { return std::max(1.0, spacing * 1.1); }

QSizeF spacingSampleSize(double spacing) {
    return {3 * kSpacingSquare + 2 * spacingSampleGap(spacing) + 2 * 6, kSpacingSquare + 2 * 8};
}

QSizeF indicatorGlyphSize(RunningAppIndicatorStyle style) {
    switch (style) {
        case RunningAppIndicatorStyle::card: return {kIndicatorCardSide, kIndicatorCardSide};
        case RunningAppIndicatorStyle::dot: return {kIconSide, kIconSide + kIndicatorDotGap + kIndicatorDotSide};
        case RunningAppIndicatorStyle::none: break;
    }
    return {kIconSide, kIconSide};
}

AccordionTile folderAccordionTile(int i) {
    const double n = i;
    return {.opacity = 0.35 - 0.08 * n, .rotationDegrees = 9 * n - 9, .offset = {8 * n - 8, 5 - 5 * n}};
}

QPainterPath systemSchemeDiagonalShape(const QRectF& rect) {
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.bottomRight());
    path.lineTo(rect.bottomLeft());
    path.closeSubpath();
    return path;
}

QSizeF miniDockNaturalSize(const MiniDockShape& shape) {
    const double s = shape.iconScale;
    const QSizeF row = rowSize(miniDockItems(shape), 3 * s);
    return {row.width() + 14 * s, row.height() + 8 * s};
}

MiniDockLayout miniDockLayout(const MiniDockShape& shape, const QRectF& bounds) {
    const double s = shape.iconScale;
    const QList<QSizeF> items = miniDockItems(shape);
    const QSizeF natural = miniDockNaturalSize(shape);
    const bool taskbar = shape.style == DockStyle::taskbar;
    const double width = taskbar ? bounds.width() : natural.width();

    MiniDockLayout layout;
    layout.plate = QRectF(bounds.center().x() - width / 2, bounds.center().y() - natural.height() / 2, width,
                          natural.height());
    layout.plateRadius = taskbar ? 0 : 5 * s;

    const QSizeF row = rowSize(items, 3 * s);
    double x = layout.plate.center().x() - row.width() / 2;
    const double midY = layout.plate.center().y();
    int next = 0;
    const auto place = [&](const QSizeF& size) {
        const QRectF r(x, midY - size.height() / 2, size.width(), size.height());
        x += size.width() + 3 * s;
        return r;
    };
    if (shape.showProfileButton) {
        layout.profileButton = place(items[next++]);
        if (!taskbar) layout.separator = place(items[next++]);
    }
    for (; next < items.size(); ++next) layout.icons.append(place(items[next]));
    return layout;
}

}  // namespace varomint::glyphs
