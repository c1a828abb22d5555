#pragma once

#include "Corvalle/shell/SettingsTab.h"

#include <QList>

#include <optional>

namespace corvalle {

// A run of consecutive tabs under one sidebar header (none: the run has no header).
struct SettingsSidebarGroup {
    std::optional<QString> title;
    QList<SettingsTab> tabs;
};

// The sidebar's groups: a tab joins the last group when its group title equals that group's
// (two absent titles are equal), otherwise it starts a new one, so a title that comes back
// after another starts a second group of the same title.
QList<SettingsSidebarGroup> settingsSidebarGroups(const QList<SettingsTab>& tabs);

}  // namespace corvalle
