#pragma once

#include <QString>

#include <optional>

namespace quellarix {

// A Handoff activity the system Dock offers. The id ("handoff:<position>:<appName>") names the
// item at that position of the list it came from.
struct DockHandoffItem {
    QString id;
    QString appName;                           // "" when unreadable
    std::optional<QString> deviceStatusLabel;  // none when unreadable

    bool operator==(const DockHandoffItem&) const = default;
};

}  // namespace quellarix
