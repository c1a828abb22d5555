#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <functional>

namespace corvalle {

// One soft ellipse of a fluid gradient, in unit coordinates of the view: its centre, the centre
// plus its two radii, and its strength.
struct FluidBlob {
    QColor color;
    QPointF start;
    QPointF end;
    double opacity = 1;
    bool operator==(const FluidBlob&) const = default;
};

// Uniform draws in [low, high]; tests pass a fixed sequence.
using FluidRandom = std::function<double(double low, double high)>;

// A new place for a blob: anywhere in the view.
QPointF fluidBlobPosition(const FluidRandom& random);
// New radii for a blob over a view of `size`: rx in [0.15, 0.75], ry = rx times a factor in
// [0.25, 1.75] times the view's width over height when wider than tall. A view without height
// counts as square.
QSizeF fluidBlobSize(QSizeF size, const FluidRandom& random);
// Gives `blobs` the colours of `colors`: surplus blobs go from the end, existing ones keep their
// place and size in the new colour, missing ones come in at a random place.
void recolorFluidBlobs(QList<FluidBlob>& blobs, const QList<QColor>& colors, QSizeF size, const FluidRandom& random);
// The next target of a blob: a new place, size and strength in [0.5, 1].
FluidBlob movedFluidBlob(const FluidBlob& blob, QSizeF size, const FluidRandom& random);

}  // namespace corvalle
