#include "VaroMint_Pro/settingspages/search/SearchRows.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

namespace varomint {

using namespace search;

const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::widgetsItems() {
    constexpr int stacks = tabs::stacks;
    constexpr int look = tabs::appearance;
    static const QList<corvalle::SettingsSearchItem> items = localizedItems({
        {"widgets.showWidgets", "Show Widgets", "Display widget stacks in the dock", {"widget stacks"}, stacks,
         "Widget Stacks", "square.grid.2x2"},
        {"widgets.widgetStacks", "Widget Stacks",
         "Create reusable widget stacks, then add them to dock profiles from Apps & Profiles.",
         {"widget", "widgets", "stack", "stacks", "add widget", "remove widget", "clock", "weather", "battery",
          "now playing", "trash", "inline", "dock element", "native dock", "minimal", "library", "calendar",
          "calendars", "events", "agenda", "fantastical", "default calendar"},
         stacks, "Widget Stacks", "square.grid.2x2"},
        {"widgets.trashContentScale", "Trash Size", "Size of the Trash widget's icon in its slot",
         {"trash", "bin", "size", "scale"}, stacks, "Widget Stacks", "trash"},
        {"widgets.trashClickShowsMenu", "Click Opens Trash Menu", "Open the Trash menu with a click instead of the Trash",
         {"trash", "bin", "click", "menu"}, stacks, "Trash", "trash"},
        {"widgets.confirmEmptyTrash", "Confirm Before Emptying Trash", "Ask before the Trash is emptied",
         {"trash", "bin", "empty", "confirm", "ask"}, stacks, "Trash", "trash"},
        {"widgets.openUnifiedTrash", "Open Trash for All Volumes", "Open one Trash window holding the trash of every volume",
         {"trash", "bin", "volumes", "drives", "all"}, stacks, "Trash", "trash"},
        {"widgets.trashIcon", "Trash Icon", "Choose the symbol the Trash widget shows",
         {"trash", "bin", "icon", "symbol"}, stacks, "Widget Stacks", "trash"},
        {"appearance.widgetStyle", "Widget Style", "Choose whether widgets render as cards or dots",
         {"widget", "style", "card", "dot", "appearance"}, look, "Widgets", "rectangle.grid.1x2"},
        {"appearance.widgetCardOpacity", "Widget Card Opacity", "Adjust how visible the card background is behind widgets",
         {"widget", "card", "background", "opacity", "transparent"}, look, "Widgets", "square.on.square"},
        {"appearance.widgetCardGlimmer", "Widget Card Glimmer", "Adds a subtle angled shine along widget card edges",
         {"widget", "glimmer", "shine", "shiny", "gloss", "glossy", "specular", "highlight", "rim"}, look, "Widgets",
         "sparkles"},
        {"appearance.widgetCardFill", "Widget Card Background",
         "Fill widget cards with the standard material, a solid color, or a custom image",
         {"widget", "card", "background", "fill", "color", "image", "custom", "solid", "opaque"}, look, "Widgets",
         "paintpalette"},
        {"appearance.widgetCardColor", "Widget Card Color", "Choose the solid fill color behind widget cards",
         {"widget", "card", "color", "solid", "background"}, look, "Widgets", "paintbrush"},
        {"appearance.widgetCardImage", "Widget Card Image", "Set a custom image behind widget cards",
         {"widget", "card", "image", "picture", "wallpaper", "background"}, look, "Widgets", "photo"},
        {"appearance.widgetCardImageScale", "Widget Card Image Scale",
         "Adjust the zoom of the custom image behind widget cards",
         {"widget", "card", "image", "scale", "zoom", "size"}, look, "Widgets", "arrow.up.left.and.arrow.down.right"},
        {"appearance.widgetCardCustomOpacity", "Widget Card Custom Opacity",
         "Adjust how visible the custom color or image is behind widget cards, up to fully opaque",
         {"widget", "card", "opacity", "opaque", "transparent", "custom"}, look, "Widgets", "circle.lefthalf.filled"},
        {"appearance.widgetPageIndicator", "Page Indicator",
         "Choose whether widget stacks use bars or dots for scroll position",
         {"widget", "page", "indicator", "scroll", "bar", "dots"}, look, "Widgets", "ellipsis"},
        {"widgets.autoReturn", "Auto-Return Delay", "How long a scrolled stack waits before it returns to its first widget",
         {"auto return", "delay", "stack", "reset", "first widget"}, stacks, "Behavior", "arrow.uturn.backward"},
        {"widgets.quickActionsCompact", "Compact Widget", "Use a compact appearance when 2 or fewer buttons are configured",
         {"slim", "small"}, stacks, "Quick Actions", "rectangle.compress.vertical"},
        {"widgets.quickActionsBackgrounds", "Button Backgrounds", "Show background fill behind action buttons",
         {"button fill"}, stacks, "Quick Actions", "rectangle.fill"},
        {"widgets.quickActionsSpacing", "Button Spacing", "Space between action buttons", {"gap"}, stacks,
         "Quick Actions", "arrow.left.and.right"},
        {"widgets.marketplace", "Widget Marketplace", "Browse, install, and manage community widgets",
         {"install", "download", "community", "third party", "browse"}, tabs::marketplace, "Marketplace", "storefront"},
        {"widgets.marketplaceFilter", "Marketplace Filter", "Filter marketplace widgets by supported orientation",
         {"horizontal", "vertical", "orientation", "layout", "filter"}, tabs::marketplace, "Marketplace",
         "line.3.horizontal.decrease.circle"},
        {"widgets.installed", "Installed Widgets", "Manage installed marketplace and local widget bundles",
         {"installed", "local", "bundle", "remove", "delete", "sideload", "manage"}, tabs::installed, "Installed",
         "shippingbox"},
    });
    return items;
}

const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::controlCenterItems() {
    constexpr int tab = tabs::controlCenter;
    static const QList<corvalle::SettingsSearchItem> items = localizedItems({
        {"controlCenter.quickActions", "Quick Actions", "Configure action buttons with custom shortcuts and launch items",
         {"action button", "shortcut", "launch", "quit", "restart"}, tab, "Quick Actions", "bolt.fill"},
        {"controlCenter.quickActionsPanelVisibility", "Show in Control Center",
         "Choose which Quick Actions appear in the Control Center strip, separate from the dock's Quick Actions widget",
         {"quick actions", "control panel", "control center", "hide", "duplicate", "visibility", "drawer"}, tab,
         "Quick Actions", "eye"},
        {"controlCenter.quickActionsName", "Action Name", "Give a quick action button a name of its own",
         {"quick actions", "name", "label", "title", "rename"}, tab, "Quick Actions", "character.cursor.ibeam"},
        {"controlCenter.quickActionsConfirmation", "Confirm Before Running",
         "Ask before quitting or restarting VaroMint Pro from Quick Actions",
         {"quick actions", "confirmation", "quit", "restart", "power"}, tab, "Quick Actions", "power"},
        {"controlCenter.layout", "Control Center Layout", "Arrange the tiles of the Control Center",
         {"control center", "layout", "tiles", "arrange", "order"}, tab, "Layout", "square.grid.3x2"},
        {"controlCenter.drawerApps", "Drawer Apps", "Choose the apps the Control Center drawer offers",
         {"drawer", "apps", "launcher", "control center", "favorites"}, tab, "Drawer Apps", "tray.full"},
    });
    return items;
}

const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::fileTrayItems() {
    constexpr int tab = tabs::fileTray;
    static const QList<corvalle::SettingsSearchItem> items = localizedItems({
        {"shelf.overview", "Shelf Pages",
         "The shelf flips between File Tray and Open Apps and reopens to the last one used",
         {"shelf", "footer", "footer zone", "pages", "rolodex", "file tray", "running apps", "open apps"}, tab, "Shelf",
         "tray.and.arrow.down"},
        {"fileTray.enable", "Enable Shelf", "Show the shelf with the file tray and open apps at the end of the dock",
         {"shelf", "file tray", "enable", "footer", "drop zone"}, tab, "Shelf", "tray.and.arrow.down"},
        {"fileTray.scrollToOpen", "Scroll to Open", "Scroll over the dock's end to open the shelf",
         {"shelf", "scroll", "open", "gesture", "file tray"}, tab, "Shelf", "scroll"},
        {"fileTray.shelfPages", "Shelf Pages",
         "Choose whether the shelf shows File Tray and Open Apps or a single page; a single page hides the page switcher",
         {"shelf", "pages", "file tray", "open apps", "running apps", "hide", "disable", "remove", "only", "switcher",
          "indicator"},
         tab, "Shelf", "tray.and.arrow.down"},
        {"fileTray.sectionBackgrounds", "Section Backgrounds",
         "Show or hide the card backgrounds behind shelf sections \u2014 File Tray, folders, Send to Device, and Open Apps",
         {"shelf", "background", "card", "contrast", "file tray", "device", "folder", "open apps", "transparent",
          "legibility"},
         tab, "Shelf", "rectangle.on.rectangle.slash"},
        {"fileTray.shelfSymbol", "File Tray Symbol", "Choose the symbol the shelf shows for the file tray",
         {"shelf", "file tray", "symbol", "icon"}, tab, "Shelf", "tray.and.arrow.down"},
        {"openApps.shelfSymbol", "Open Apps Symbol", "Choose the symbol the shelf shows for open apps",
         {"shelf", "open apps", "running apps", "symbol", "icon"}, tab, "Shelf", "square.grid.3x3"},
        {"openApps.alignment", "Open Apps Alignment", "Line up the open apps on the shelf to the start or the center",
         {"open apps", "alignment", "align", "center", "leading"}, tab, "Open Apps", "align.horizontal.left"},
        {"openApps.hidePinnedApps", "Hide Pinned Apps", "Leave apps that are pinned in the dock off the shelf",
         {"open apps", "pinned", "hide", "duplicate"}, tab, "Open Apps", "pin.slash"},
        {"openApps.overview", "Open Apps", "Show the running apps as a page of the shelf",
         {"open apps", "running apps", "shelf", "page"}, tab, "Open Apps", "square.grid.3x3"},
        {"fileTray.tapAction", "Click Action", "What clicking a file in the tray does",
         {"file tray", "click", "open", "reveal", "quick look"}, tab, "File Tray", "cursorarrow.click"},
        {"fileTray.confirmTrash", "Confirm Before Trash", "Ask before a file in the tray is moved to the Trash",
         {"file tray", "trash", "bin", "confirm", "delete"}, tab, "File Tray", "trash"},
        {"fileTray.thumbnails", "File Thumbnails", "Show previews of the files instead of their icons",
         {"file tray", "thumbnail", "preview", "icon", "image"}, tab, "File Tray", "photo"},
        {"fileTray.persistItems", "Keep Files After Restart",
         "Remember the file tray's contents so items stay in the tray when VaroMint Pro relaunches",
         {"persist", "save", "remember", "restart", "reboot", "permanent", "keep", "file tray", "shelf"}, tab,
         "File Tray", "clock.arrow.circlepath"},
        {"fileTray.pinnedFolders", "Pinned Folders", "Keep folders on the shelf to drop files into",
         {"folder", "pinned", "drop", "shelf", "file tray"}, tab, "Pinned Folders", "folder"},
        {"fileTray.pinnedFolderZoneSize", "Pinned Folder Zone Size", "How much of the shelf the pinned folders take",
         {"folder", "pinned", "size", "width", "zone"}, tab, "Pinned Folders", "arrow.left.and.right"},
        {"fileTray.airDropZone", "Send to Device Section", "Show a drop zone on the shelf that sends files to a paired device",
         {"device", "phone", "kde connect", "gsconnect", "share", "send", "drop zone", "shelf"}, tab, "Send to Device",
         "airplayaudio"},
        {"fileTray.shareTarget", "Send Files With", "Send files to a paired device or through another transfer app",
         {"device", "kde connect", "gsconnect", "share", "localsend", "send", "transfer"}, tab, "Send to Device",
         "paperplane"},
    });
    return items;
}

}  // namespace varomint
