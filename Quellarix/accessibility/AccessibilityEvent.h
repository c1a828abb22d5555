#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/Constants.h"

#include <QStringView>

#include <optional>

namespace quellarix {

// One accessibility notification of a watched process. The window cases carry the element the
// notification came with; the two application cases carry none.
struct AccessibilityEvent {
    enum class Kind {
        windowCreated,
        windowDestroyed,
        windowMinimized,
        windowRestored,
        windowFocused,
        windowResized,
        windowMoved,
        titleChanged,
        mainWindowChanged,
        applicationHidden,
        applicationRevealed,
    };

    Kind kind = Kind::windowCreated;
    std::optional<platform::AXElement> element;

    // The event of a registered notification name; nothing for any other name.
    static std::optional<AccessibilityEvent> fromNotification(QStringView notification,
                                                              const platform::AXElement& element) {
        using namespace platform;
        struct Entry {
            QLatin1StringView name;
            Kind kind;
            bool carriesElement;
        };
        static constexpr Entry table[] = {
            {kAXWindowCreatedNotification, Kind::windowCreated, true},
            {kAXUIElementDestroyedNotification, Kind::windowDestroyed, true},
            {kAXWindowMiniaturizedNotification, Kind::windowMinimized, true},
            {kAXWindowDeminiaturizedNotification, Kind::windowRestored, true},
            {kAXFocusedWindowChangedNotification, Kind::windowFocused, true},
            {kAXWindowResizedNotification, Kind::windowResized, true},
            {kAXWindowMovedNotification, Kind::windowMoved, true},
            {kAXTitleChangedNotification, Kind::titleChanged, true},
            {kAXMainWindowChangedNotification, Kind::mainWindowChanged, true},
            {kAXApplicationHiddenNotification, Kind::applicationHidden, false},
            {kAXApplicationShownNotification, Kind::applicationRevealed, false},
        };
        for (const Entry& entry : table) {
            if (notification != entry.name) continue;
            AccessibilityEvent event{entry.kind, std::nullopt};
            if (entry.carriesElement) event.element = element;
            return event;
        }
        return std::nullopt;
    }

    bool operator==(const AccessibilityEvent&) const = default;
};

}  // namespace quellarix
