#pragma once

#include "VaroMint_Pro/dock/icons/DockTileLook.h"

#include <QGraphicsEffect>
#include <QImage>

namespace varomint {

// Draws a widget (with its children) in a DockTileLook. Room is left around it for the scale
// and the shadow. [main]
class DockTileLookEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

    void setLook(const DockTileLook& look);
    const DockTileLook& look() const { return look_; }
    QRectF boundingRectFor(const QRectF& sourceRect) const override;

    // The colour changes of the look applied to a premultiplied image in place.
    static void adjustColours(QImage& image, double brightness, double saturation);
    // A black shadow of the image's outline, blurred by about `radius` pixels.
    static QImage shadowOf(const QImage& image, double radius, double opacity);

protected:
    void draw(QPainter* painter) override;

private:
    DockTileLook look_;
};

}  // namespace varomint
