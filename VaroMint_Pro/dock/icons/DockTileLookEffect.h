#pragma once

#include "VaroMint_Pro/dock/icons/DockTileLook.h"
#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QTransform>

#include <array>
#include <optional>

namespace varomint {

// Draws a tile widget (with its children) in the look its decorations ask for together: the
// press, the raise and the keyboard navigation each set their layer, and the tile is drawn once
// in their combination (Qt draws nested widget effects unreliably). Room is left around the
// tile for the scale and the shadow. While the views around the tile say when their drawing
// changes (a listener's viewsReportDrawingChanges), the picture of the tile is kept from frame to
// frame until they do: a fade or a press only draws it again in its new look. [main]
class DockTileLookEffect : public QGraphicsEffect, public DrawingChangeListener {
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

    // DrawingChangeListener: the tile's views changed their drawing.
    void drawingChanged() override;

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QGraphicsEffect::QGraphicsEffect;

    // The tile drawn where a painter draws it, in its colours: kept for the next frame drawn
    // through the same transform onto a device of the same size, in the same colours.
    struct Picture {
        QImage image;
        QPoint offset;
        QTransform transform;
        QSize device;
        double brightness = 0;
        double saturation = 1;
        QRectF bounds;
        // The shadow of the image, once drawn.
        QImage shadow;
        double shadowRadius = 0;
        double shadowOpacity = 0;
    };
    bool fits(const Picture& picture, const QPainter& painter) const;
    // Whether the tile's views say when they change now, so that a picture of them may be kept.
    bool tileReportsChanges() const;

    std::array<DockTileLook, kLayerCount> layers_{};
    DockTileLook look_;
    std::optional<Picture> kept_;
    // Counts the changes told: one told while the picture is drawn leaves it for that draw only.
    quint64 changesTold_ = 0;
    bool watching_ = false;
};

}  // namespace varomint
