#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>

class QWidget;

namespace varomint {

// Effects that draw a row of tiles themselves draw each tile apart, at the origin of a picture of
// its own: Qt misplaces a child's graphics effect drawn inside a parent's effect or rendered at an
// offset.

// A transparent picture of `size` points at `density` pixels per point.
QPixmap transparentPicture(QSize size, qreal density);
// `area` of `widget` (in its own coordinates) drawn with its children at the picture's origin.
QPixmap pictureOf(QWidget& widget, const QRect& area, qreal density);
// The child widgets of `parent` that show inside it, in stacking order.
QList<QWidget*> shownChildWidgets(const QWidget& parent);

}  // namespace varomint
