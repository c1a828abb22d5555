#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/settingspages/DockItemChoosers.h"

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
    const QString finder = localizedText(u"Finder", u"Finder app name");
    connect(menu.addAction(finder), &QAction::triggered, this, [add, finder] {
        add(DockItem::App{.bundleIdentifier = QStringLiteral("com.apple.finder"), .name = finder,
                          .customIconPath = std::nullopt, .applicationPath = std::nullopt});
    });
    connect(menu.addAction(localizedText(u"Browse Apps...", u"Add item menu action")), &QAction::triggered, this,
            [add, &platform] {
                chooseApplicationItems(platform, QStringLiteral("/Applications"), [add](const QList<DockItem>& items) {
                    for (const DockItem& item : items) add(item);
                });
            });
    if (!showAllTypes_) return;
    connect(menu.addAction(localizedText(u"Folder...", u"Add item menu action")), &QAction::triggered, this,
            [addOne, &platform] { chooseFolderItem(platform, addOne); });
    connect(menu.addAction(localizedText(u"File...", u"Add item menu action")), &QAction::triggered, this,
            [addOne, &platform] { chooseFileItem(platform, addOne); });
    connect(menu.addAction(localizedText(u"URL", u"Add URL item menu action")), &QAction::triggered, this,
            [add] { add(newWebLink()); });
    menu.addSeparator();
    connect(menu.addAction(localizedText(u"Separator", u"Add separator menu item")), &QAction::triggered, this,
            [add] { add(DockItem::Separator{.id = newUuidString()}); });
    connect(menu.addAction(localizedText(u"Spacer", u"Add spacer menu item")), &QAction::triggered, this,
            [add] { add(DockItem::Spacer{.id = newUuidString()}); });
}

}  // namespace varomint
