#pragma once

#include <QGraphicsEffect>
#include <QWidget>

namespace varomint {

// Draws a card with its two shadows under it, a slight enlargement while highlighted and the
// fade while it is dragged. `highlight` runs from 0 (resting) to 1 (highlighted). A card at rest
// is drawn straight onto the panel; only an enlarged or fading card is drawn as one layer first.
class PreviewCardEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr double kHighlightScale = 1.015;

    // Set on `card`, which owns it.
    explicit PreviewCardEffect(QWidget* card);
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
    QWidget* card_;
    double radius_ = 0;
    double highlight_ = 0;
    double opacity_ = 1;
};

}  // namespace varomint
