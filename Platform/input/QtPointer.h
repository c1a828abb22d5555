#pragma once

#include "Platform/input/Input.h"

#include <memory>

namespace platform {

class Screens;

// The real pointer, the pointer half of an input backend: Qt's cursor position, the X server's
// button state (Qt's own otherwise), a global monitor that polls the X server's buttons while
// the pointer is outside our windows, and local monitors as an application-wide event filter.
// Without an X display global monitors are refused.
class QtPointer final {
public:
    explicit QtPointer(Screens& screens);
    ~QtPointer();
    QtPointer(const QtPointer&) = delete;
    QtPointer& operator=(const QtPointer&) = delete;

    QPointF mouseLocation();
    quint32 pressedMouseButtons();
    std::optional<Subscription> addGlobalMonitor(quint64 mask, Input::GlobalHandler handler);
    Subscription addLocalMonitor(quint64 mask, Input::LocalHandler handler);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
