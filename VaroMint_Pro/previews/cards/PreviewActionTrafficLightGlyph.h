#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace varomint {

// One action's traffic light: its orb with the action's symbol mark on it, in the action's
// colours or in monochrome, scaled as a whole by `scale`. The preview cards and the settings'
// action picker both draw it.
struct PreviewActionTrafficLightGlyph {
    ColorScheme colorScheme = ColorScheme::light;
    PreviewAction action = PreviewAction::close;
    bool useMonochrome = false;
    double scale = 1;
    double size = 0;

    // Point size of the symbol: 13/18 of the glyph's size.
    double symbolPointSize() const;
    // About three quarters of the size.
    double orbDiameter() const;
    QColor orbColor() const;
    QColor markColor() const;
    // The circled form of the action's symbol; its circle layer is clear, so only the mark is
    // drawn and the orb shows through.
    QString symbolName() const;

    // Draws the glyph centred in `box`.
    void paint(QPainter& painter, const QRectF& box) const;
};

}  // namespace varomint
