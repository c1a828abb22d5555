#include "VaroMint_Pro/settingspages/dock/PinnedItemDisplayName.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

QString named(QStringView english) { return localizedText(english, u"Pinned item display name"); }

}  // namespace

std::optional<QString> fixedPinnedItemName(const DockItem& item) {
    if (item.is<DockItem::Separator>()) return named(u"Separator");
    if (item.is<DockItem::Spacer>()) return named(u"Spacer");
    if (item.is<DockItem::RunningAppsAnchor>()) return named(u"Running Apps & Minimized Windows");
    if (item.is<DockItem::HandoffAnchor>()) return named(u"Handoff Tile");
    return std::nullopt;
}

QString pinnedItemDisplayName(const DockItem& item, const DockProfileManager& profiles) {
    if (std::optional<QString> fixed = fixedPinnedItemName(item)) return *fixed;
    if (const auto* reference = item.as<DockItem::WidgetStackReference>())
        if (const std::optional<WidgetStackConfig> stack = profiles.widgetStackConfig(reference->id))
            return stack->displayName();
    return item.displayName();
}

}  // namespace varomint
