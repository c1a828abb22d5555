#include "VaroMint_Pro/previews/cards/StretchedImage.h"

#include <algorithm>
#include <cstring>

namespace varomint {

namespace {

// A line of the large image in the small one: the near edge as it is, the middle on its one
// line, the far edge shifted by what the large one is longer.
int sourceLine(int line, int middle, int extra) {
    if (line <= middle) return line;
    if (line >= middle + extra) return line - extra;
    return middle;
}

}  // namespace

QImage stretchedImage(const QImage& small, QSize size, int reach) {
    const QImage source = small.format() == QImage::Format_ARGB32_Premultiplied
                              ? small
                              : small.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(source.devicePixelRatio());
    const int middleX = std::min(reach, source.width() - 1);
    const int middleY = std::min(reach, source.height() - 1);
    const int extraY = std::max(0, size.height() - source.height());
    const int leading = std::min(middleX + 1, size.width());
    const int trailing = std::max(0, std::min(size.width() - leading, source.width() - middleX - 1));
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    uchar* target = out.bits();
    const qsizetype targetStride = out.bytesPerLine();
    for (int y = 0; y < size.height(); ++y) {
        const int from = std::min(sourceLine(y, middleY, extraY), source.height() - 1);
        const auto* in = reinterpret_cast<const QRgb*>(bits + from * stride);
        auto* line = reinterpret_cast<QRgb*>(target + y * targetStride);
        std::memcpy(line, in, std::size_t(leading) * sizeof(QRgb));
        std::fill(line + leading, line + size.width() - trailing, in[middleX]);
        std::memcpy(line + size.width() - trailing, in + source.width() - trailing, std::size_t(trailing) * sizeof(QRgb));
    }
    return out;
}

}  // namespace varomint
