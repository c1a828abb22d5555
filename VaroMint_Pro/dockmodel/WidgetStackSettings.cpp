#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

namespace varomint {

WidgetStackSettings WidgetStackSettings::current(const Defaults& store) {
    namespace keys = SettingsKeys;
    WidgetStackSettings settings;
    settings.longPressDelay = store.get(keys::longPressDelay());
    settings.cardBackgroundOpacity = store.get(keys::widgetCardBackgroundOpacity());
    settings.cardBackgroundFill = store.get(keys::widgetCardBackgroundFill());
    settings.cardBackgroundColor = store.get(keys::widgetCardBackgroundColor());
    settings.cardBackgroundImagePath = store.get(keys::widgetCardBackgroundImagePath());
    settings.cardBackgroundImageScale = store.get(keys::widgetCardBackgroundImageScale());
    settings.cardCustomBackgroundOpacity = store.get(keys::widgetCardCustomBackgroundOpacity());
    settings.cardGlimmer = store.get(keys::widgetCardGlimmerEnabled());
    settings.hoverToActivate = store.get(keys::hoverToActivate());
    settings.hoverActivateExcludedCategories = store.get(keys::hoverActivateExcludedCategories());
    settings.controlPanelHoverToActivate = store.get(keys::controlPanelHoverToActivate());
    settings.hoverActivateDelay = store.get(keys::hoverActivateDelay());
    settings.instantHoverWhenPanelOpen = store.get(keys::instantHoverWhenPanelOpen());
    settings.actionButtonConfig = store.get(keys::actionButtonConfiguration());
    settings.showActionButtonBackgrounds = store.get(keys::showActionButtonBackgrounds());
    settings.actionButtonSpacing = store.get(keys::actionButtonSpacing());
    settings.marketplaceGeneration = store.get(keys::marketplaceWidgetGeneration());
    settings.widgetIdsWithUpdates = store.get(keys::marketplaceWidgetIdsWithUpdates());
    settings.autoReturnDelay = store.get(keys::widgetAutoReturnDelay());
    settings.stackStyle = store.get(keys::widgetStackStyle());
    settings.pageIndicatorStyle = store.get(keys::widgetStackPageIndicatorStyle());
    settings.trashClickShowsMenu = store.get(keys::trashClickShowsMenu());
    return settings;
}

WidgetStackSettings WidgetStackSettings::current() { return current(Defaults::standard()); }

}  // namespace varomint
