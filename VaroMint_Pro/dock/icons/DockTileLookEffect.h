#pragma once

#include "VaroMint_Pro/dock/icons/DockTileLook.h"

#include <QGraphicsEffect>
#include <QImage>

#include <array>

namespace varomint {

// Draws a tile widget (with its children) in the look its decorations ask for together: the
// press, the raise and the keyboard navigation each set their layer, and the tile is drawn once
// in their combination (Qt draws nested widget effects unreliably). Room is left around the
// tile for the scale and the shadow. [main]
class DockTileLookEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    enum class Layer { press, raise, keyboardFocus, dim, quitPulse, dragTarget, rowTransition, growIn };
    // Counted from the last layer, so the layers are kept for every one of them.
    static constexpr std::size_t kLayerCount = std::size_t(Layer::growIn) + 1;

    // The tile's effect, installed on first use.
    static DockTileLookEffect& of(QWidget& tile);

    void setLayer(Layer layer, const DockTileLook& look);
    const DockTileLook& layer(Layer layer) const { return layers_[std::size_t(layer)]; }
    // Scales and opacities multiply, brightness adds, the strongest shadow wins.
    const DockTileLook& look() const { return look_; }
    static DockTileLook combined(const DockTileLook& a, const DockTileLook& b);
    QRectF boundingRectFor(const QRectF& sourceRect) const override;

    // The colour changes of the look applied to a premultiplied image in place.
    static void adjustColours(QImage& image, double brightness, double saturation);
    // A black shadow of the image's outline, blurred by about `radius` pixels.
    static QImage shadowOf(const QImage& image, double radius, double opacity);

protected:
    void draw(QPainter* painter) override;

private:
    using QGraphicsEffect::QGraphicsEffect;

    std::array<DockTileLook, kLayerCount> layers_{};
    DockTileLook look_;
};

}  // namespace varomint
