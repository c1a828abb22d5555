#pragma once

#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"

#include <QGraphicsEffect>
#include <QPointer>
#include <QRectF>

class QWidget;

namespace varomint {

// Composites the center row's tiles, each drawn through its own effect, into one layer and
// fades that layer's ends through the row's feathered mask (kept where the mask is, faded where
// it feathers, cleared outside it). The row's widget carries it; it stands aside, and the tiles
// draw straight onto the window, while no end feathers. [main]
class FeatheredRowEffect : public QGraphicsEffect {
public:
    explicit FeatheredRowEffect(QWidget* row);

    // The mask and where its masked row lies in the widget's coordinates.
    void setMask(const OverflowFeatherMask& mask, const QRectF& maskedRow);
    const OverflowFeatherMask& mask() const { return mask_; }
    // Whether an end fades: only then is the row composited into a layer.
    static bool feathers(const OverflowFeatherMask& mask);

    // Applies the mask to `layer`, a picture of the whole widget.
    void applyMask(QPixmap& layer) const;

protected:
    void draw(QPainter* painter) override;

private:
    QPointer<QWidget> row_;
    OverflowFeatherMask mask_;
    QRectF maskedRow_;
};

}  // namespace varomint
