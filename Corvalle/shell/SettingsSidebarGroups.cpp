#include "Corvalle/shell/SettingsSidebarGroups.h"

namespace corvalle {

QList<SettingsSidebarGroup> settingsSidebarGroups(const QList<SettingsTab>& tabs) {
    QList<SettingsSidebarGroup> groups;
    for (const SettingsTab& tab : tabs) {
        if (groups.isEmpty() || groups.last().title != tab.group) groups.append({tab.group, {}});
        groups.last().tabs.append(tab);
    }
    return groups;
}

}  // namespace corvalle
