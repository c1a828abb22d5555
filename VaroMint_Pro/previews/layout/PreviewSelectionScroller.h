#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QRect>

class QScrollArea;

namespace varomint {

// Scrolls a scroll area so that a target rectangle of its content sits in the centre, at once
// or with the selection spring (response 0.125 s, damping 0.85) at the global animation speed.
// [main]
class PreviewSelectionScroller {
public:
    explicit PreviewSelectionScroller(QScrollArea* area);

    // `target` in the content widget's coordinates. Animates only when `animated` and the speed
    // setting allows it.
    void centreOn(const QRect& target, bool animated);
    bool isAnimating() const { return animation_.isRunning(); }

    // The scroll offsets that put `target` in the centre of a viewport of `viewport` size over
    // content of `content` size, within the scrollable range.
    static QPoint centredOffset(const QRect& target, QSize viewport, QSize content);

private:
    QPointer<QScrollArea> area_;
    Animation animation_;
};

}  // namespace varomint
