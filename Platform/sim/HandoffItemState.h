#pragma once

#include <QString>

namespace platform::sim {

// An activity another device offers through Handoff, shown as a Dock item.
struct HandoffItemState {
    QString title;  // the offering application's name
    QString label;  // the offering device's label
    quint64 serial = 0;  // assigned by the desktop

    bool operator==(const HandoffItemState&) const = default;
};

}  // namespace platform::sim
