#include "Platform/thumbnails/Thumbnailer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int thumbnailPixelSide(QSizeF size, double scale) {
    return static_cast<int>(std::ceil(std::max(size.width(), size.height()) * scale));
}

}  // namespace platform
