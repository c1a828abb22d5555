#pragma once

#include <QImage>
#include <QSize>

namespace varomint {

// An image of `size` made from `small`, a drawing whose rows (and columns) farther than
// `reach` pixels from its edges are all alike, such as a rounded rectangle with its border: the
// edges are copied, the middle line repeated. Drawing the small one and stretching it costs a
// fraction of drawing the large one. Both in device pixels; `small` is premultiplied ARGB.
QImage stretchedImage(const QImage& small, QSize size, int reach);

}  // namespace varomint
