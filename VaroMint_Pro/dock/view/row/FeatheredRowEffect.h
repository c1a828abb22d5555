#pragma once

#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QGraphicsEffect>
#include <QPointer>
#include <QRectF>

class QWidget;

namespace varomint {

// Composites the center row's tiles, each drawn through its own effect, into one layer and
// fades that layer's ends through the row's feathered mask (kept where the mask is, faded where
// it feathers, cleared outside it). The row's widget carries it; it stands aside, and the tiles
// draw straight onto the window, while no end fades. [main]
class FeatheredRowEffect : public QGraphicsEffect {
public:
    explicit FeatheredRowEffect(QWidget* row);

    // The mask and where its masked row lies in the widget's coordinates.
    void setMask(const OverflowFeatherMask& mask, const QRectF& maskedRow);
    const OverflowFeatherMask& mask() const { return mask_; }
    // The feathering drawn now: the mask's, its fades springing there when the edges change.
    FeatheredEdgeMask feathering() const;

protected:
    void draw(QPainter* painter) override;

private:
    // Changes of the scroll edges spring the fades: 0.15 s, critically damped.
    static constexpr SpringCurve kEdgeSpring{0.15, 1};

    void follow();
    // Applies the mask to `layer`, a picture of the whole widget.
    void applyMask(QPixmap& layer) const;

    QPointer<QWidget> row_;
    OverflowFeatherMask mask_;
    QRectF maskedRow_;
    bool placed_ = false;
    AnimatedValue leadingDistance_, trailingDistance_, leadingOpacity_, trailingOpacity_;
};

}  // namespace varomint
