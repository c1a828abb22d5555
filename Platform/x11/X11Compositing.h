#pragma once

#include "Platform/compositing/Compositing.h"

#include <memory>

namespace platform::x11 {

class X11Session;

// Translucency on an X screen: available while the screen's compositing manager selection
// (_NET_WM_CM_S<n>) has an owner. The owner is followed through XFixes' selection events on the
// session's event thread, so a manager started or stopped later is noticed. Thread-safe.
class X11Compositing final : public Compositing {
public:
    explicit X11Compositing(std::shared_ptr<X11Session> session);
    ~X11Compositing() override;

    bool isTranslucencyAvailable() const override;
    Subscription onTranslucencyChanged(Queue& queue, Cb<bool> callback) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::x11
