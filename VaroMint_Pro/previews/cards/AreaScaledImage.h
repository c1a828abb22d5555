#pragma once

#include <QImage>
#include <QSize>

namespace varomint {

// `source` scaled to `size` as Qt's smooth transformation does, on the calling thread: shrinking
// averages the pixels each target pixel covers, first averaging blocks of 2 × 2 (or 4 × 4, ...)
// while the source is twice the size (alike at thumbnail size, and a fraction of the work).
// Qt's own scaler splits a large source over its raster worker threads, which costs more in
// waking and waiting than it saves for a thumbnail. Growing in either direction is left to Qt.
// The result is premultiplied ARGB.
QImage areaScaledImage(const QImage& source, QSize size);

}  // namespace varomint
