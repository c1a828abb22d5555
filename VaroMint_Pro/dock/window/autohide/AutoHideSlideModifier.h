#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace varomint {

// What the auto-hide slide does to the dock content: its offset, opacity, hit testing and the
// animation of a change of the hidden value. One per dock window; it remembers only whether
// the dock has had a frame, so a dock that starts hidden is neither drawn at its place before
// its first frame nor slid away visibly at start.
class AutoHideSlideModifier {
public:
    struct Inputs {
        bool isVisible = true;
        bool shouldAutoHide = false;
        double autoHideAnimationDuration = 0;  // seconds
        DockPosition dockPosition = DockPosition::bottom;
        double edgePadding = 0;
        double iconSize = 0;
        QRectF dockFrame;
        double animationSpeed = 1;
    };

    // The value the slide transaction is tied to: slid off while auto-hide holds and the dock is away.
    static bool isHidden(const Inputs& in) { return in.shouldAutoHide && !in.isVisible; }

    QPointF offset(const Inputs& in) const;
    double opacity(const Inputs& in) const;
    bool allowsHitTesting(const Inputs& in) const;

    // The animation for a change of the hidden value; empty when it jumps (not appeared yet, a
    // zero duration or a speed that skips animation). A change made with animations disabled
    // is not asked.
    std::optional<AutoHideSlideAnimation> animationForChange(const Inputs& in) const;

    // A change of the frame store's frame (not the first value): a non-empty frame marks the dock as appeared.
    void frameChanged(const QRectF& frame);
    bool hasAppeared() const { return hasAppeared_; }

private:
    bool hasAppeared_ = false;
};

}  // namespace varomint
