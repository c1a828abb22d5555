#pragma once

#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"

#include <functional>

namespace platform {
class Queue;
}

namespace varomint {

// While it lives, Escape pressed without a modifier closes a panel the keyboard opened and
// reaches no other application. The closing runs on the main queue after the key is consumed,
// so it may destroy this object. Main thread.
class PanelEscapeKey {
public:
    PanelEscapeKey(KeyboardInputRouter& router, platform::Queue& main, std::function<void()> close);

private:
    KeyboardInputRouter::Registration registration_;
};

}  // namespace varomint
