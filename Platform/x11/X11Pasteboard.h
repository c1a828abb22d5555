#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/pasteboard/Pasteboard.h"

#include <memory>

namespace platform::x11 {

class X11Session;

// The pasteboards on an X display: a drag starts there when its source takes the XdndSelection,
// which XFixes tells of on the session's event thread, ours and other clients' drags alike.
class X11Pasteboard final : public Pasteboard {
public:
    explicit X11Pasteboard(std::shared_ptr<X11Session> session);
    ~X11Pasteboard() override;

private:
    std::shared_ptr<X11Session> session_;
    Subscription events_;
};

}  // namespace platform::x11
