#include "VaroMint_Pro/settingspages/ListChangeSpring.h"

#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/ui/SettingsSpringAtSpeed.h"

#include <QPointer>

namespace varomint {

void springListChange(corvalle::SettingsReorderableList* list, SpringCurve spring, const std::function<void()>& write) {
    const QPointer<corvalle::SettingsReorderableList> shown(list);
    if (shown) shown->springNextChange(settingsSpringAtSpeed(spring));
    write();
    if (shown) shown->springNextChange(std::nullopt);
}

void runListChange(const ListChange& change, SpringCurve spring, const std::function<void()>& write) {
    if (change) change(spring, write);
    else write();
}

}  // namespace varomint
