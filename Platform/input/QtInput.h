#pragma once

#include "Platform/input/Input.h"

#include <memory>

namespace platform {

class Screens;

// The real pointer: Qt's cursor position, the X server's button state (Qt's own otherwise), a
// global monitor that polls the X server's buttons while the pointer is outside our windows,
// and local monitors as an application-wide event filter. Without an X display global monitors
// are refused.
class QtInput final : public Input {
public:
    explicit QtInput(Screens& screens);
    ~QtInput() override;

    QPointF mouseLocation() override;
    quint32 pressedMouseButtons() override;
    std::optional<Subscription> addGlobalMonitor(quint64 mask, GlobalHandler handler) override;
    Subscription addLocalMonitor(quint64 mask, LocalHandler handler) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
