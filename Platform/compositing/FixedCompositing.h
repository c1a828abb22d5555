#pragma once

#include "Platform/compositing/Compositing.h"

namespace platform {

// A window system whose answer never changes: one that always composes (Wayland, Qt's
// offscreen windows) or one that never can.
class FixedCompositing : public Compositing {
public:
    explicit FixedCompositing(bool translucent) : translucent_(translucent) {}

    bool isTranslucencyAvailable() const override { return translucent_; }
    Subscription onTranslucencyChanged(Queue&, Cb<bool>) override { return {}; }

private:
    const bool translucent_;
};

}  // namespace platform
