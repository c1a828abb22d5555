#pragma once

#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointF>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// Runs a slide of the dock content's offset on the platform's frames: from wherever it stands
// now to the new target, along the slide spring, or at once without one. A new target takes
// over a running slide from its current place. Main thread only.
class AutoHideSlideAnimator {
public:
    using Apply = std::function<void(QPointF offset)>;

    AutoHideSlideAnimator(platform::Platform& platform, Apply apply);

    void moveTo(QPointF target, std::optional<AutoHideSlideAnimation> animation);

    QPointF presented() const { return presented_; }
    QPointF target() const { return target_; }
    bool isRunning() const { return animation_.isRunning(); }

private:
    void present(QPointF offset);

    Animation animation_;
    Apply apply_;
    QPointF presented_;
    QPointF target_;
};

}  // namespace varomint
