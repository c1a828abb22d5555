#include "Corvalle/controls/FluidBlob.h"

#include <cmath>

namespace corvalle {

QPointF fluidBlobPosition(const FluidRandom& random) { return {random(0, 1), random(0, 1)}; }

QSizeF fluidBlobSize(QSizeF size, const FluidRandom& random) {
    const double rx = random(0.15, 0.75);
    const double ratio = size.width() / size.height();
    const double aspect = std::isfinite(ratio) ? std::max(1.0, ratio) : 1.0;
    const double k = random(0.25, 1.75);
    return {rx, rx * k * aspect};
}

void recolorFluidBlobs(QList<FluidBlob>& blobs, const QList<QColor>& colors, QSizeF size, const FluidRandom& random) {
    while (blobs.size() > colors.size()) blobs.removeLast();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        if (i < blobs.size()) {
            blobs[i].color = colors[i];
            continue;
        }
        FluidBlob blob{.color = colors[i], .start = fluidBlobPosition(random)};
        const QSizeF radii = fluidBlobSize(size, random);
        blob.end = blob.start + QPointF(radii.width(), radii.height());
        blobs.append(blob);
    }
}

FluidBlob movedFluidBlob(const FluidBlob& blob, QSizeF size, const FluidRandom& random) {
    FluidBlob next = blob;
    next.start = fluidBlobPosition(random);
    const QSizeF radii = fluidBlobSize(size, random);
    next.end = next.start + QPointF(radii.width(), radii.height());
    next.opacity = random(0.5, 1.0);
    return next;
}

}  // namespace corvalle
