#pragma once

#include <QPointF>

namespace platform {

// What a window's event filter does with one event: let it through, let a copy through at
// another place in the window (same type, flags, time and count), or stop it before any view
// sees it.
class EventDisposition {
public:
    enum class Kind { forward, relocate, drop };

    static EventDisposition forward() { return EventDisposition(Kind::forward, {}); }
    static EventDisposition drop() { return EventDisposition(Kind::drop, {}); }
    // `locationInWindow` in window coordinates (origin at the bottom left, y up).
    static EventDisposition relocate(QPointF locationInWindow) { return EventDisposition(Kind::relocate, locationInWindow); }

    Kind kind() const { return kind_; }
    // Where the copy goes; only for relocate.
    QPointF location() const { return location_; }

    bool operator==(const EventDisposition&) const = default;

private:
    EventDisposition(Kind kind, QPointF location) : kind_(kind), location_(location) {}
    Kind kind_;
    QPointF location_;
};

}  // namespace platform
