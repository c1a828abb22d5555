#include "VaroMint_Pro/settingspages/dock/FolderItemCountBadgeToggle.h"

#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

namespace varomint {

namespace {

std::shared_ptr<ComputedValue<bool>> badgeShown(const QString& path) {
    return computedValue<bool>([path] { return showsItemCountBadge(Defaults::standard(), path); },
                               [path](const bool& on) { setShowsItemCountBadge(Defaults::standard(), path, on); });
}

}  // namespace

FolderItemCountBadgeToggle::FolderItemCountBadgeToggle(const QString& path, QWidget* parent)
    : FolderItemCountBadgeToggle(badgeShown(path), parent) {}

FolderItemCountBadgeToggle::FolderItemCountBadgeToggle(std::shared_ptr<ComputedValue<bool>> shown, QWidget* parent)
    : corvalle::SettingsToggle(settingsrows::named("Show Item Count Badge"),
                               settingsrows::description("Shows the number of items in this folder"), shown, parent) {
    new SettingBinding<QSet<QString>>(this, SettingsKeys::folderBadgeEnabledPaths(),
                                      [shown](const QSet<QString>&) { shown->refresh(); });
}

}  // namespace varomint
