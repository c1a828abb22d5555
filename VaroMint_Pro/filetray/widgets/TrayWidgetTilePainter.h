#pragma once

#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace varomint {

// Drawing shared by the tray's widget tiles.
namespace trayWidgetPaint {

QColor toneColor(TrayWidgetTone tone, ColorScheme scheme);
// `color` with `amount` (0...1) added to each of its red, green and blue parts.
QColor brightened(const QColor& color, double amount);
// The font of a one-line text in `width`: its own, shrunk in steps while the text is wider, down to
// its minimum scale.
QFont lineFont(const TrayWidgetText& text, double width);
// One line, or wrapped lines, shrinking down to the text's minimum scale before they are cut.
void drawText(QPainter& painter, const TrayWidgetText& text, const QRectF& rect, Qt::Alignment alignment,
              ColorScheme scheme);

}  // namespace trayWidgetPaint

}  // namespace varomint
