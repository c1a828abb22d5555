#include "VaroMint_Pro/settingspages/dock/DockAddItemMenu.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"
#include "VaroMint_Pro/dock/window/HandoffAvailability.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/ActionMenuItem.h"
#include "VaroMint_Pro/settingspages/DockItemChoosers.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QMenu>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace varomint {

namespace {

constexpr SpringCurve kAddItemSpring{0.225, 0.85};

// Markers, separators and spacers end the centre zone; only the markers take the selection.
void addStructuralItem(DockSettingsPage& page, const DockItem& item) {
    DockConfiguration configuration = page.selectedConfiguration();
    DockConfiguration::Zones zones = DockConfiguration::splitIntoZones(configuration.pinnedItems);
    zones.center.append(item);
    configuration.pinnedItems = DockConfiguration::joinZones(zones.leading, zones.center, zones.trailing);
    page.setSelectedConfiguration(configuration);
    if (item.is<DockItem::RunningAppsAnchor>() || item.is<DockItem::HandoffAnchor>()) page.setSelectedItemId(item.id());
}

void addWebLink(DockSettingsPage& page) {
    const DockItem link = SettingsAddItemMenu::newWebLink();
    PinnedItemEdits(page).appendPinnedItems({link});
    page.setSelectedItemId(link.id());
}

// The library's stacks a profile may take: those with widgets, the trash's own stack aside.
QList<WidgetStackConfig> offeredStacks(const DockProfileManager& profiles) {
    QList<WidgetStackConfig> offered;
    for (const WidgetStackConfig& stack : profiles.widgetStackLibrary())
        if (!stack.widgetInstances.isEmpty() && stack.id != dockrow::kDefaultTrashStack) offered.append(stack);
    return offered;
}

QString stackMenuTitle(const WidgetStackConfig& stack) {
    const QString trimmed = stack.name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? stack.automaticName() : trimmed;
}

void fillWidgetStackMenu(DockSettingsPage& page, QMenu& submenu, const ListChange& change) {
    const QList<WidgetStackConfig> stacks = offeredStacks(page.profiles());
    if (stacks.isEmpty()) {
        submenu.addAction(localizedText(u"Create a stack in Settings ▸ Widgets first", u"Empty widget stack add-menu hint"))
            ->setEnabled(false);
        return;
    }
    const QPointer<DockSettingsPage> target(&page);
    for (const WidgetStackConfig& stack : stacks)
        submenu.addAction(new ActionMenuItem(stackMenuTitle(stack), [target, change, stackId = stack.id] {
            if (!target) return;
            runListChange(change, kAddItemSpring, [target, stackId] {
                // The store refuses a stack gone or emptied since, and a second reference.
                target->profiles().stackEdits().addWidgetStackToProfile(stackId, target->selectedProfileId());
                target->setSelectedItemId(QStringLiteral("widgetStack:") + stackId);
            });
        }, &submenu));
}

}  // namespace

void buildAddItemMenu(DockSettingsPage& page, QMenu* menu, ListChange change) {
    if (!menu) return;
    const QPointer<DockSettingsPage> target(&page);
    platform::Platform& platform = platform::Platform::current();
    const auto entry = [menu, target](const QString& title, std::function<void(DockSettingsPage&)> action) {
        menu->addAction(new ActionMenuItem(title, [target, action = std::move(action)] {
            if (target) action(*target);
        }, menu));
    };
    // The panels answer later: the page may be gone by then.
    const auto appendChosen = [target](const std::optional<DockItem>& item) {
        if (target && item) PinnedItemEdits(*target).appendPinnedItems({*item});
    };

    entry(localizedText(u"Application...", u"Add application menu item"),
          [](DockSettingsPage& p) { p.setPickerContext(AppPickerContext{AppPickerContext::AddTopLevel{}}); });
    entry(localizedText(u"Folder...", u"Add folder menu item"),
          [&platform, appendChosen](DockSettingsPage&) { chooseFolderItem(platform, appendChosen); });
    entry(localizedText(u"File...", u"Add file menu item"),
          [&platform, appendChosen](DockSettingsPage&) { chooseFileItem(platform, appendChosen); });
    const auto springing = [change](std::function<void(DockSettingsPage&)> action) {
        return [change, action = std::move(action)](DockSettingsPage& p) {
            runListChange(change, kAddItemSpring, [&p, &action] { action(p); });
        };
    };
    entry(localizedText(u"Web Link", u"Add web link menu item"), springing([](DockSettingsPage& p) { addWebLink(p); }));
    entry(localizedText(u"App Group...", u"Add app group menu item"),
          [](DockSettingsPage& p) { p.setPickerContext(AppPickerContext{AppPickerContext::NewGroup{}}); });
    QMenu* stacks = menu->addMenu(localizedText(u"Widget Stack", u"Add widget stack submenu title"));
    fillWidgetStackMenu(page, *stacks, change);
    menu->addSeparator();
    entry(localizedText(u"Separator", u"Add separator menu item"),
          springing([](DockSettingsPage& p) { addStructuralItem(p, SettingsAddItemMenu::newSeparator()); }));
    entry(localizedText(u"Spacer", u"Add spacer menu item"),
          springing([](DockSettingsPage& p) { addStructuralItem(p, SettingsAddItemMenu::newSpacer()); }));

    // A profile holds one marker of each kind. Without Handoff its marker is not offered, though
    // one a profile already holds stays where it is.
    const QList<DockItem> pinned = page.selectedConfiguration().pinnedItems;
    const bool offersRunningApps =
        std::ranges::none_of(pinned, [](const DockItem& i) { return i.is<DockItem::RunningAppsAnchor>(); });
    const bool offersHandoff = isHandoffAvailable(platform) &&
                               std::ranges::none_of(pinned, [](const DockItem& i) { return i.is<DockItem::HandoffAnchor>(); });
    if (!offersRunningApps && !offersHandoff) return;
    menu->addSeparator();
    if (offersRunningApps)
        entry(localizedText(u"Running Apps & Minimized Windows", u"Add running-apps position marker menu item"),
              springing([](DockSettingsPage& p) { addStructuralItem(p, DockItem::RunningAppsAnchor{}); }));
    if (offersHandoff)
        entry(localizedText(u"Handoff Tile", u"Add Handoff position marker menu item"),
              springing([](DockSettingsPage& p) { addStructuralItem(p, DockItem::HandoffAnchor{}); }));
}

QList<DockItem> dockItemsFromPickerResults(const QList<AppLauncherResult>& results) {
    QList<DockItem> items;
    for (const AppLauncherResult& result : results)
        if (std::optional<DockItem> item = DraggedDockItems::fromFileUrl(QUrl::fromLocalFile(result.bundlePath)))
            items.append(std::move(*item));
    return items;
}

void chooseApplicationsWithOpenPanel(DockSettingsPage& page, std::function<void(QList<DockItem>)> action) {
    platform::Platform& platform = platform::Platform::current();
    // The sheet is closing meanwhile; a panel opened on top of it would sit on a closing window.
    platform.executor().main().postAfterContinuous(
        seconds(SearchableAppPickerView::kOpenPanelDelay), [&platform, target = QPointer<DockSettingsPage>(&page), action = std::move(action)] {
            if (!target) return;
            chooseApplicationItems(platform, applicationsStartDirectory(platform).value_or(QString()), [target, action](const QList<DockItem>& items) {
                if (target && !items.isEmpty() && action) action(items);
            });
        });
}

}  // namespace varomint
