#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/windows/MinimizedWindows.h"

#include <xcb/xproto.h>

#include <memory>
#include <mutex>
#include <vector>

namespace platform::x11 {

class X11Session;

// The managed windows the window manager keeps hidden (_NET_WM_STATE_HIDDEN), in the order they
// were hidden; those hidden before this started come first, back to front. Restoring one asks the
// window manager to activate it. Thread-safe.
class X11MinimizedWindows final : public MinimizedWindows {
public:
    explicit X11MinimizedWindows(std::shared_ptr<X11Session> session);
    ~X11MinimizedWindows() override;

    QList<Window> windows() override;
    bool restore(quint32 windowID) override;
    Subscription observe(Cb<> changed) override;

private:
    std::shared_ptr<X11Session> session_;
    std::mutex mutex_;
    std::vector<xcb_window_t> hiddenOrder_;  // those seen being hidden, oldest first
    Subscribers<> changes_{CancelWait::runningDelivery};
    Subscription clientChanges_;
};

}  // namespace platform::x11
