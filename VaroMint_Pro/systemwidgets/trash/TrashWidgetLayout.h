#pragma once

#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace varomint {

// How the trash tile arranges its icon, title, status and empty button for its proportions
// along the dock (elongated beyond 1.5 times, very elongated beyond 2.5 times, both strict).
struct TrashWidgetLayout {
    enum class Kind {
        iconOnly,  // not elongated
        column,    // elongated in a vertical dock
        row,       // elongated in a horizontal dock
        wideRow,   // very elongated in a horizontal dock
    };

    static constexpr double kIconScale = 0.85;
    static constexpr double kColumnSpacingScale = 0.08;
    static constexpr double kRowSpacingScale = 0.1;
    static constexpr double kColumnPadding = 4;
    static constexpr double kWideRowPadding = 12;
    static constexpr double kTextSpacing = 1;
    static constexpr double kButtonTopPadding = 2;
    static constexpr double kMinimumSpacer = 4;
    static constexpr double kStatusMinimumScale = 0.7;

    // Where each piece lies in the tile; a piece not shown has an empty rectangle.
    struct Placement {
        QRectF icon;
        QRectF title;
        QRectF status;
        QRectF button;
    };

    TrayWidgetTileShape shape;
    Kind kind = Kind::iconOnly;
    double spacing = 0;
    double horizontalPadding = 0;
    std::optional<TrayWidgetText> title;
    std::optional<TrayWidgetText> status;
    bool showsButton = false;

    static TrashWidgetLayout make(QSizeF size, bool isVertical, bool hasItems);

    double iconSide() const { return kIconScale * shape.minSide(); }
    // The space the empty button is offered in its place: the labelled button is taken when its
    // ideal size fits in both directions, else the symbol.
    QSizeF buttonSpace() const;
    Placement place(QSizeF buttonSize) const;

    static QString titleText();
    static QString statusText(bool hasItems);
    static QString buttonLabel();
};

}  // namespace varomint
