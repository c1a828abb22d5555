#pragma once

#include <QColor>
#include <QImage>
#include <QList>

namespace varomint {

// A small palette of an icon: the most frequent saturated hues of a 12 x 12 sample (equally
// frequent ones in the order first met, row by row), filled up with darker variants of the
// first, grey when the image has no colour; empty for a null image. It serves the card tints
// until the application shell's dominant-colour analysis is passed in its place.
QList<QColor> sampleDominantColors(const QImage& image, int count);

}  // namespace varomint
