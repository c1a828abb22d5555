#include "VaroMint_Pro/settingspages/ListChangeSpring.h"

#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

void springNextListChange(corvalle::SettingsReorderableList* list, SpringCurve spring) {
    if (!list) return;
    const std::optional<SpringCurve> scaled = scaledSpring(spring, currentAnimationSpeed());
    list->springNextChange(scaled ? std::optional(corvalle::SettingsSpring{scaled->response(), scaled->dampingFraction()})
                                  : std::nullopt);
}

}  // namespace varomint
