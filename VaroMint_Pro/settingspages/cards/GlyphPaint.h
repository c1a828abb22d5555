#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

class QBrush;
class QPainter;
class QWidget;

namespace varomint::glyphs {

// The primary (label) colour of `widget`'s palette at `opacity`: dark on light, light on dark.
QColor primaryAt(const QWidget& widget, double opacity);
// True when `widget` is drawn in the dark appearance.
bool isDark(const QWidget& widget);
// Opaque grey of white level `white`.
QColor grey(double white);
QColor whiteAt(double opacity);
QColor blackAt(double opacity);
QColor systemBlue(bool dark);
QColor systemPurple(bool dark);
QColor systemGreen(bool dark);
QColor systemCyan(bool dark);

// A rounded rectangle with continuous corners.
QPainterPath rounded(const QRectF& rect, double radius);

// The blue-grey ground of the background, dock style and control centre samples, top to bottom,
// for whatever rectangle it fills.
const QBrush& glyphBackdrop();

// An application icon stand-in: blue to purple from the top-leading to the bottom-trailing corner.
void fillIconSample(QPainter& painter, const QRectF& rect, double radius, bool dark);

// A line of `width` drawn wholly inside the rounded rectangle; nothing for no width or no colour.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width);

// Clears what `painter` drew outside the rounded rectangle (within `rect`), smoothing its edge.
void clearOutside(QPainter& painter, const QRectF& rect, double radius);

// Runs `paint` on a layer the size of `rect` (same coordinates) and draws that layer cut to the
// rounded rectangle with smooth corners: a painter's clip path would cut them jagged.
void paintClipped(QPainter& painter, const QRectF& rect, double radius, const std::function<void(QPainter&)>& paint);

// The named symbol `pointSize` points square, centred on `centre`, in `color`.
void drawSymbol(QPainter& painter, const QString& name, const QPointF& centre, double pointSize, const QColor& color);

}  // namespace varomint::glyphs
