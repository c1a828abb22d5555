#pragma once

#include "VaroMint_Pro/ui/DockAdornmentFontWeight.h"
#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;
class QPointF;
class QRectF;

namespace varomint {

// One small text of a dock tile (name label, badge number, tooltip and name pill): at a fixed
// size in the system font from the process's font cache, or fitted into `fitWidth` and a height
// that follows the size, by shrinking a very large font. [main]
struct DockAdornmentText {
    static constexpr double kFitFontSize = 500;
    static constexpr double kMinimumScaleFactor = 0.01;
    static constexpr double kFitBoxLineFactor = 1.18;

    QString text;
    double size = 11;  // clamped to 9...18 for fonts and boxes
    DockAdornmentFontWeight weight = DockAdornmentFontWeight::regular;
    double renderScale = 1;  // fit mode only; below 1 counts as 1
    std::optional<double> fitWidth;

    // The cached font of a weight and point size, shared by the whole process's main thread.
    static ExactSizeFont cachedFont(DockAdornmentFontWeight weight, double size);
    // The 500-point fit font of a weight, made once.
    static const QFont& fitFont(DockAdornmentFontWeight weight);

    // The box the text is laid out in: the text's own size at a fixed size; in fit mode
    // `fitWidth` by size x scale x 1.18.
    QSizeF boxSize() const;
    // In fit mode, the factor the fit font is shrunk by so that the text fits its box (at least
    // 0.01); 1 otherwise.
    double fitScale() const;
    // Draws the text centred in `box`.
    void paint(QPainter& painter, const QRectF& box, const QColor& color) const;
};

}  // namespace varomint
