#pragma once

#include <QtGlobal>

#include <optional>
#include <variant>

namespace varomint {

// What keyboard navigation names by one number: a window by its number, or an application
// without windows by minus its process id. A number that is neither (a window number beyond
// 32 bits, a negation that is no process id) names nothing and is never narrowed.
struct KeyboardEntryTarget {
    struct Window {
        quint32 windowID = 0;
        bool operator==(const Window&) const = default;
    };
    struct Application {
        qint32 pid = 0;
        bool operator==(const Application&) const = default;
    };
    using Target = std::variant<Window, Application>;

    static std::optional<Target> of(qint64 id);
    // The window of a window action: 1 and up, within 32 bits.
    static std::optional<quint32> actionWindow(qint64 id);
};

}  // namespace varomint
