#pragma once

#include <QImage>

namespace varomint::test {

// Whether any pixel of the picture is drawn (not fully transparent): an empty picture matches
// an empty one too.
inline bool drawsAnything(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace varomint::test
