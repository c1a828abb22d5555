#pragma once

#include "Quellarix/model/CapturedWindow.h"

#include <QImage>

#include <variant>

namespace quellarix {

// The events of the library's window event stream, in the order of their cases.
struct WindowEvent {
    struct WindowAppeared { CapturedWindow window; };
    struct WindowDisappeared { quint32 windowID = 0; };
    struct WindowChanged { CapturedWindow window; };
    struct WindowActivityDetected { qint32 pid = 0; };
    struct PreviewCaptured { quint32 windowID = 0; QImage image; };
    struct NotificationBannerChanged {};
    struct SystemWoke {};
    struct WakeRecoveryCompleted {};

    using Payload = std::variant<WindowAppeared, WindowDisappeared, WindowChanged, WindowActivityDetected,
                                 PreviewCaptured, NotificationBannerChanged, SystemWoke, WakeRecoveryCompleted>;
    Payload payload;
};

}  // namespace quellarix
