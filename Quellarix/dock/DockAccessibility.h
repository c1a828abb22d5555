#pragma once

#include "Platform/ax/AXElement.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <optional>

namespace platform {
class Platform;
}

// What the readers of the system Dock send to its process and rely on getting back: the Dock
// process, its item list and its items by subrole. Every read follows the library's one error
// rule; a Dock that does not answer (cannot complete) reads the same as an absent value.
namespace quellarix::dock {

// The readers' serial queues, all user-initiated.
inline constexpr QLatin1StringView kBadgeQueueLabel{"com.quellarix.badge"};
inline constexpr QLatin1StringView kHandoffQueueLabel{"com.quellarix.dockHandoff"};
inline constexpr QLatin1StringView kMinimizedQueueLabel{"com.quellarix.dockMinimized"};

// The process id of the first of the workspace's running applications whose bundle identifier
// is "com.apple.dock", in the workspace's order; 0 when none runs.
qint32 dockProcessID(platform::Platform& platform);

// The first of the element's children whose "AXRole" reads as "AXList"; children whose role
// cannot be read are passed over. None on any failure.
std::optional<platform::AXElement> firstListChild(const platform::AXElement& application);

// The list's children whose "AXSubrole" reads as `subrole`, in the Dock's order; empty when
// the children cannot be read.
QList<platform::AXElement> itemsWithSubrole(const platform::AXElement& list, QLatin1StringView subrole);

// The attribute as text; none on an error or a value of another kind.
std::optional<QString> readString(const platform::AXElement& element, QLatin1StringView attribute);

}  // namespace quellarix::dock
