#pragma once

#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <optional>

namespace varomint {

// The proportions the dock widget tiles of the file tray and of sharing lay out by: a tile is
// elongated when its length along the stack is more than 1.5 times its breadth and very long
// beyond 2.5 times.
struct TrayWidgetTileShape {
    enum class Layout { compact, stackedVertical, stackedHorizontal };

    QSizeF size;
    bool isVertical = false;

    double minSide() const { return std::min(size.width(), size.height()); }
    bool isElongated() const { return lengthRatioAbove(1.5); }
    bool isVeryLong() const { return lengthRatioAbove(2.5); }
    Layout layout() const;
    // The symbol's square frame.
    double symbolSide() const { return 0.55 * minSide(); }

private:
    bool lengthRatioAbove(double ratio) const {
        return isVertical ? size.height() > ratio * size.width() : size.width() > ratio * size.height();
    }
};

enum class TrayWidgetTone { primary, secondary, tertiary };

// One text of a tile: one line, or up to `maxLines` lines shrinking to `minimumScale` of its
// size before it is cut.
struct TrayWidgetText {
    QString text;
    SystemTextStyle style = SystemTextStyle::caption2;
    QFont::Weight weight = QFont::Normal;
    TrayWidgetTone tone = TrayWidgetTone::secondary;
    int maxLines = 1;
    double minimumScale = 1;

    QFont font() const;
    bool operator==(const TrayWidgetText&) const = default;
};

// The row of the first file icons and the count of the others.
struct TrayWidgetIconRow {
    static constexpr double kSpacing = 3;

    int iconCount = 0;
    double iconSide = 0;
    // Files beyond the icons, shown as "+n" when at least one.
    qint64 rest = 0;
    // After a flexible space at the trailing end rather than in the stack.
    bool trailing = false;

    bool operator==(const TrayWidgetIconRow&) const = default;
};

// What a tile shows, before it is placed: the symbol and the stack's texts and icon row.
struct TrayWidgetTileLook {
    TrayWidgetTileShape::Layout layout = TrayWidgetTileShape::Layout::compact;
    QString symbol;
    double spacing = 0;
    double horizontalPadding = 0;
    QList<TrayWidgetText> texts;
    std::optional<TrayWidgetIconRow> iconRow;
};

// Where each piece of a look lies in a tile of `size`.
struct TrayWidgetTilePlacement {
    QRectF symbol;
    QList<QRectF> texts;  // one per text of the look
    QList<QRectF> icons;
    QRectF rest;  // the "+n" text; empty without one

    static TrayWidgetTilePlacement place(const TrayWidgetTileLook& look, const TrayWidgetTileShape& shape);
    // "+n" for the files beyond the icons.
    static QString restText(qint64 rest);
    static QFont restFont();
};

}  // namespace varomint
