#pragma once

#include <QGraphicsEffect>
#include <QImage>

namespace varomint {

// Draws a card as one layer: its two shadows under it, a slight enlargement while highlighted
// and the fade while it is dragged. `highlight` runs from 0 (resting) to 1 (highlighted).
class PreviewCardEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr double kHighlightScale = 1.015;

    explicit PreviewCardEffect(QObject* parent = nullptr);
    ~PreviewCardEffect() override;

    void setCornerRadius(double radius);
    void setHighlight(double highlight);
    void setLayerOpacity(double opacity);
    double highlight() const { return highlight_; }
    double layerOpacity() const { return opacity_; }
    double scale() const { return 1 + (kHighlightScale - 1) * highlight_; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    struct Shadow {
        QImage image;
        QSizeF size;
        double blur = -1;
        double radius = -1;
    };
    // Blurred card shapes, one per shadow, rebuilt when the card, its radius or the blur changes.
    const QImage& shadowFor(Shadow& cache, QSizeF size, double blur) const;

    double radius_ = 0;
    double highlight_ = 0;
    double opacity_ = 1;
    mutable Shadow near_;
    mutable Shadow far_;
};

}  // namespace varomint
