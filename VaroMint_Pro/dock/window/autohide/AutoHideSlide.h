#pragma once

#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimator.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideModifier.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// How far one dock's content is slid off its place: towards the edge while auto-hide holds it
// away or while it is parked over a full-screen space, back when it shows; animated along the
// slide spring or at once. Main thread only.
class AutoHideSlide {
public:
    using Inputs = std::function<AutoHideSlideModifier::Inputs()>;

    // `inputs` is read afresh for every slide; `moved` runs whenever the offset changes.
    AutoHideSlide(platform::Platform& platform, Inputs inputs, std::function<void()> moved);

    // Window space.
    QPointF offset() const { return offset_; }

    // Slides to where the readings put the content now, along the slide's animation or at once.
    void slide(bool animated);
    // Parks the content where a hidden auto-hiding dock sits, or lets it go back.
    void setParked(bool parked, std::optional<AutoHideSlideAnimation> animation);
    // The dock's frame in the frame store changed.
    void frameChanged(const QRectF& frame);

private:
    QPointF target() const;

    Inputs inputs_;
    std::function<void()> moved_;
    AutoHideSlideModifier modifier_;
    AutoHideSlideAnimator animator_;
    QPointF offset_;
    bool parked_ = false;
};

}  // namespace varomint
