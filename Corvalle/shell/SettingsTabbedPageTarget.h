#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace corvalle {

// The sub-tab a tabbed page switches to for the scroll target: the one the mapping names for
// the whole id (exact, case-sensitive), unless it is already selected. None: stay.
std::optional<int> settingsSubTabForTarget(const QHash<QString, int>& searchTargetMapping,
                                           const std::optional<QString>& scrollTarget, int selection);

}  // namespace corvalle
