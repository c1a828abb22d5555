#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dockmodel/SystemFileManagerItem.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/ActionMenuItem.h"
#include "VaroMint_Pro/settingspages/DockItemChoosers.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QMenu>
#include <QPointer>
#include <QUuid>

namespace varomint {

namespace {

QString newUuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

}  // namespace

SettingsAddItemMenu::SettingsAddItemMenu(const QString& title, bool showAllTypes,
                                         std::function<void(const DockItem&)> onAdd, QWidget* parent)
    : SettingsListAddMenu(title, [this](QMenu& menu) { fill(menu); }, parent), showAllTypes_(showAllTypes),
      onAdd_(std::move(onAdd)) {}

DockItem SettingsAddItemMenu::newWebLink() {
    return DockItem::Url{.urlString = QStringLiteral("https://example.com/#") + newUuidString().left(8),
                         .name = localizedText(u"New Link", u"Default pinned web link name"),
                         .iconName = QStringLiteral("globe"),
                         .customIconPath = std::nullopt};
}

DockItem SettingsAddItemMenu::newSeparator() { return DockItem::Separator{.id = newUuidString()}; }

DockItem SettingsAddItemMenu::newSpacer() { return DockItem::Spacer{.id = newUuidString()}; }

void SettingsAddItemMenu::fill(QMenu& menu) {
    // The panels answer later: by then the page may be gone.
    const QPointer<SettingsAddItemMenu> self(this);
    const auto add = [self](const DockItem& item) {
        if (self && self->onAdd_) self->onAdd_(item);
    };
    const auto addOne = [add](const std::optional<DockItem>& item) {
        if (item) add(*item);
    };
    platform::Platform& platform = platform::Platform::current();
    const auto entry = [&menu](const QString& title, std::function<void()> handler) {
        menu.addAction(new ActionMenuItem(title, std::move(handler), &menu));
    };
    // The system's file manager, under its own name.
    if (const std::optional<DockItem::App> fileManager = systemFileManagerItem(platform.workspace()))
        entry(fileManager->name, [add, item = *fileManager] { add(item); });
    entry(localizedText(u"Browse Apps...", u"Add item menu action"), [add, &platform] {
        chooseApplicationItems(platform, applicationsStartDirectory(platform).value_or(QString()), [add](const QList<DockItem>& items) {
            for (const DockItem& item : items) add(item);
        });
    });
    if (!showAllTypes_) return;
    entry(localizedText(u"Folder...", u"Add item menu action"), [addOne, &platform] { chooseFolderItem(platform, addOne); });
    entry(localizedText(u"File...", u"Add item menu action"), [addOne, &platform] { chooseFileItem(platform, addOne); });
    entry(localizedText(u"URL", u"Add URL item menu action"), [add] { add(newWebLink()); });
    menu.addSeparator();
    entry(localizedText(u"Separator", u"Add separator menu item"), [add] { add(newSeparator()); });
    entry(localizedText(u"Spacer", u"Add spacer menu item"), [add] { add(newSpacer()); });
}

}  // namespace varomint
