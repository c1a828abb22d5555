#pragma once

#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QGraphicsEffect>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

// Composites the center row's tiles, each drawn through its own effect, into one layer and
// masks that layer with the row's feathered mask (kept where the mask is, faded where it
// feathers, cleared outside it). The mask moves to new scroll edges on a short spring and to
// the magnification's rest on the rest spring; otherwise it follows at once. The row's widget
// carries it; it stands aside, and the tiles draw straight onto the window, while no end fades
// and the mask stands still. [main]
class FeatheredRowEffect : public QGraphicsEffect {
public:
    // `settled` runs when the mask's rectangle has come to rest after moving, so the row can
    // give up the room the way took.
    explicit FeatheredRowEffect(QWidget* row, std::function<void()> settled = {});

    // The mask for a row of `rowSize`. `easeSession` is the magnification's count of eases to
    // rest: a new one eases the mask there (none while unknown).
    void setMask(const OverflowFeatherMask& mask, const QSizeF& rowSize, std::optional<int> easeSession);
    // Where the masked row lies in the widget.
    void placeRow(QPointF topLeft);
    const OverflowFeatherMask& mask() const { return mask_; }
    // The feathering drawn now.
    FeatheredEdgeMask feathering() const;
    // The mask's rectangle drawn now, in the row's coordinates; none for a row under a point.
    std::optional<QRectF> maskRect() const;
    // What the mask covers on its way: the rectangle drawn now and the one it goes to.
    std::optional<QRectF> reach() const;
    bool isMoving() const { return progress_.isAnimating(); }

protected:
    void draw(QPainter* painter) override;

private:
    // New scroll edges: 0.15 s, critically damped; an ease to rest: 0.28 s, critically damped.
    static constexpr SpringCurve kEdgeSpring{0.15, 1};
    static constexpr SpringCurve kRestSpring{0.28, 1};

    // What the mask draws: its four fades and its rectangle.
    struct Shape {
        double leadingDistance = 0, trailingDistance = 0, leadingOpacity = 0, trailingOpacity = 0;
        std::optional<QRectF> rect;
        bool operator==(const Shape&) const = default;
    };
    static Shape shapeOf(const OverflowFeatherMask& mask, const QSizeF& rowSize);
    Shape shown() const;
    void follow();
    // Applies the mask to `layer`, a picture of the whole widget.
    void applyMask(QPixmap& layer) const;

    QPointer<QWidget> row_;
    std::function<void()> settled_;
    OverflowFeatherMask mask_;
    QSizeF rowSize_;
    QPointF rowOrigin_;
    std::optional<int> easeSession_;
    bool placed_ = false;
    bool retargeting_ = false;
    Shape from_, to_;
    AnimatedValue progress_;  // from from_ (0) to to_ (1)
};

}  // namespace varomint
