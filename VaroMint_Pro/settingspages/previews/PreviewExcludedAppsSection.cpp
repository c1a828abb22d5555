#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"

#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

PreviewExcludedAppsSection::PreviewExcludedAppsSection(DockItemIconMemo* iconMemo, QWidget* parent)
    : corvalle::SettingsSection(settingsrows::localized("Excluded Apps", "Settings section title"), parent) {
    addRow(new SettingsAppListRows({
        .title = settingsrows::named("Exclude From Previews"),
        .description = settingsrows::description(
            "These apps are never captured or shown in dock previews, the Alt-Tab switcher, or Glance"),
        .bundleIds = settingValue(this, SettingsKeys::previewExcludedApps()),
        .rowId = QStringLiteral("previews.excludedApps"),
        .pickerTitle = settingsrows::localized("Exclude Apps From Previews", "App picker title"),
        .iconMemo = iconMemo,
    }));
}

}  // namespace varomint
