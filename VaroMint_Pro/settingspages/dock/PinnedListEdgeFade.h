#pragma once

#include <QGraphicsEffect>

namespace varomint {

// Draws the widget it is set on through the fade the dock page's item lists get at their top
// and bottom ends, as a left-edge dock fades its row.
class PinnedListEdgeFade final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* painter) override;
};

}  // namespace varomint
