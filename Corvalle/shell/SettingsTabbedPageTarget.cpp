#include "Corvalle/shell/SettingsTabbedPageTarget.h"

namespace corvalle {

std::optional<int> settingsSubTabForTarget(const QHash<QString, int>& searchTargetMapping,
                                           const std::optional<QString>& scrollTarget, int selection) {
    if (!scrollTarget || searchTargetMapping.isEmpty()) return std::nullopt;
    const auto mapped = searchTargetMapping.constFind(*scrollTarget);
    if (mapped == searchTargetMapping.cend() || *mapped == selection) return std::nullopt;
    return *mapped;
}

}  // namespace corvalle
