#include "Quellarix/tracking/FocusedWindowID.h"

#include "Quellarix/accessibility/AXUIElement.h"

namespace quellarix {

std::optional<quint32> focusedWindowID(const platform::RunningApplication& application) {
    const auto focused = focusedWindow(quellarix::application(application.processIdentifier()));
    if (!focused || !*focused) return std::nullopt;
    const auto id = windowID(**focused);
    if (id && *id) return **id;
    return std::nullopt;
}

}  // namespace quellarix
