#include "Corvalle/shell/SettingsSidebarChoice.h"

#include <algorithm>

namespace corvalle {

SettingsSidebarChoice::SettingsSidebarChoice(std::function<int()> selectedTab, std::function<void(int)> selectTab,
                                             QObject* parent)
    : QObject(parent), selectedTab_(std::move(selectedTab)), selectTab_(std::move(selectTab)) {}

void SettingsSidebarChoice::choose(std::optional<int> value) {
    if (!value) return;
    const auto tab = std::find_if(tabs_.cbegin(), tabs_.cend(), [&](const SettingsTab& t) { return t.id == *value; });
    if (tab == tabs_.cend()) return;
    if (tab->isDanger) {
        if (armed_ == tab->id) {
            const auto action = tab->action;
            setArmed(std::nullopt);
            if (action) action();
        } else {
            setArmed(tab->id);
        }
        return;
    }
    if (tab->action) {
        const auto action = tab->action;
        action();
    } else {
        selectTab_(tab->id);
    }
    setArmed(std::nullopt);
}

void SettingsSidebarChoice::setArmed(std::optional<int> armed) {
    if (armed_ == armed) return;
    armed_ = armed;
    emit armedDangerActionChanged();
}

}  // namespace corvalle
