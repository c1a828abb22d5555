// The "Add Item" menu of the running program's dock page, used as a user uses it: an
// application picked in the picker sheet, a folder, a web link, a separator, a widget stack and
// a new app group reach the running dock at once and are still there after a restart.

#include "DockSettingsPageProgramFixture.h"
#include "fixtures/settings/ApplicationBundleFile.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextButton.h"
#include "Platform/core/Value.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppPicker.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerRow.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/SettingsAppPickerSheet.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/dock/ExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/dock/DockAppPickerPresenter.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "fixtures/TestPictures.h"
#include "support/PointerEvents.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::DockItem;
using varomint::DockSettingsPage;

namespace {

class DockAddItemProgramTest : public DockSettingsPageProgramTest {
protected:
    // Chooses an entry of the pinned items editor's "Add Item" menu, or of one of its submenus.
    void choose(DockSettingsPage& page, const QStringList& path) {
        auto* editor = page.findChild<varomint::PinnedItemsEditor*>();
        ASSERT_NE(editor, nullptr) << "the editor is open";
        ASSERT_NE(editor->addMenu(), nullptr);
        const std::unique_ptr<QMenu> menu = editor->addMenu()->buildMenu();
        QMenu* level = menu.get();
        for (qsizetype i = 0; i < path.size(); ++i) {
            QAction* found = nullptr;
            for (QAction* action : level->actions())
                if (action->text() == path[i]) found = action;
            ASSERT_NE(found, nullptr) << path.join(u" > ").toStdString();
            if (i + 1 < path.size()) {
                level = found->menu();
                ASSERT_NE(level, nullptr);
            } else {
                found->trigger();
            }
        }
        settle();
    }
    // An application bundle in the user's Applications folder, which the search looks through.
    QString bundle(const QString& name, const QString& identifier) {
        const QString path = sim.platform().locations().home() + u"/Applications/"_s + name + u".app"_s;
        varomint::test::writeApplicationBundle(path, identifier);
        return path;
    }
    static platform::MetadataItem indexed(const QString& name, const QString& path, const QString& identifier) {
        return {platform::Value(name + u".app"_s), platform::Value(path), platform::Value(identifier),
                platform::Value(u"com.apple.application-bundle"_s)};
    }
    varomint::SearchableAppPickerView* picker(DockSettingsPage& page) {
        auto* presenter = page.findChild<varomint::DockAppPickerPresenter*>();
        return presenter ? presenter->view() : nullptr;
    }
    // Ticks the named rows of the open picker and presses its confirm button.
    void pick(DockSettingsPage& page, const QStringList& names) { pick(picker(page), names); }
    void pick(varomint::SearchableAppPickerView* view, const QStringList& names) {
        ASSERT_NE(view, nullptr);
        for (const QString& name : names) {
            varomint::SearchableAppPickerRow* row = nullptr;
            for (varomint::SearchableAppPickerRow* r : view->rows())
                if (r->nameLabel()->text() == name) row = r;
            QStringList shown;
            for (varomint::SearchableAppPickerRow* r : view->rows()) shown << r->nameLabel()->text();
            ASSERT_NE(row, nullptr) << name.toStdString() << " among " << shown.join(u", ").toStdString() << " / "
                                    << view->emptyText().toStdString();
            const QPointF at(20, row->height() / 2.0);
            pointer::click(*row, at);
        }
        view->confirmButton()->click();
        settle();
    }
    QStringList shownIds() {
        QStringList ids;
        if (!dock()) return ids;
        for (const DockItem& item : dock()->inputs().dockConfig.pinnedItems) ids << item.id();
        return ids;
    }
    QStringList storedIds() {
        QStringList ids;
        for (const varomint::DockProfile& p : get(K::dockProfiles()))
            if (p.id == u"desk"_s)
                for (const DockItem& item : p.configuration.pinnedItems) ids << item.id();
        return ids;
    }
    void savePicture(QWidget& widget, const QString& name) {
        varomint::test::keepPicture(widget, name);
    }
};

TEST_F(DockAddItemProgramTest, EveryKindOfItemAddedFromThePageReachesTheDockAndSurvivesARestart) {
    const QString notes = bundle(u"Notes"_s, u"com.apple.Notes"_s);
    const QString textEdit = bundle(u"TextEdit"_s, u"com.apple.TextEdit"_s);
    const QString music = bundle(u"Music"_s, u"com.apple.Music"_s);
    sim.metadataIndex().setItems({indexed(u"Notes"_s, notes, u"com.apple.Notes"_s),
                                  indexed(u"TextEdit"_s, textEdit, u"com.apple.TextEdit"_s),
                                  indexed(u"Music"_s, music, u"com.apple.Music"_s)});
    const QString documents = sim.sandbox() + u"/Documents"_s;
    ASSERT_TRUE(QDir().mkpath(documents));

    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->selectedProfileId(), u"desk"_s);
    ASSERT_NE(dock(), nullptr);
    page->setManagingItems(true);
    settle();

    choose(*page, {u"Application..."_s});
    ASSERT_NE(picker(*page), nullptr);
    EXPECT_TRUE(page->findChild<varomint::DockAppPickerPresenter*>()->sheet()->isVisible());
    savePicture(*page->findChild<varomint::DockAppPickerPresenter*>()->sheet(), u"program-add-item-picker"_s);
    pick(*page, {u"Notes"_s});
    EXPECT_EQ(page->pickerContext(), std::nullopt) << "the sheet closes on confirm";
    EXPECT_EQ(shownIds(), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Safari"_s, u"app:com.apple.Notes"_s}));

    sim.modal().answerOpenPanel({documents});
    choose(*page, {u"Folder..."_s});
    EXPECT_EQ(shownIds().last(), u"folder:"_s + documents);

    choose(*page, {u"Web Link"_s});
    const QString link = shownIds().last();
    EXPECT_TRUE(link.startsWith(u"url:"_s)) << link.toStdString();
    EXPECT_EQ(page->selectedItemId(), link);

    choose(*page, {u"Separator"_s});
    EXPECT_TRUE(shownIds().last().startsWith(u"separator:"_s)) << shownIds().last().toStdString();

    const varomint::WidgetStackConfig stack = profiles().widgetStackLibrary().front();
    choose(*page, {u"Widget Stack"_s, stack.displayName()});
    EXPECT_EQ(shownIds().last(), u"widgetStack:"_s + stack.id);

    choose(*page, {u"App Group..."_s});
    ASSERT_NE(picker(*page), nullptr);
    EXPECT_EQ(picker(*page)->title(), u"New App Group"_s);
    pick(*page, {u"TextEdit"_s, u"Music"_s});
    const QList<DockItem> shown = dock()->inputs().dockConfig.pinnedItems;
    ASSERT_FALSE(shown.isEmpty());
    const DockItem::AppGroup* group = shown.last().as<DockItem::AppGroup>();
    ASSERT_NE(group, nullptr) << shown.last().id().toStdString();
    QStringList members;
    for (const DockItem& member : group->items) members << member.id();
    EXPECT_EQ(members, (QStringList{u"app:com.apple.TextEdit"_s, u"app:com.apple.Music"_s}));

    const QStringList before = shownIds();
    EXPECT_EQ(storedIds(), before) << "stored as shown";
    restart();
    EXPECT_EQ(storedIds(), before);
    EXPECT_EQ(shownIds(), before) << "the restarted dock shows them all";
}

// The "Folder..." and "File..." entries wait for their panels on sheets of the settings window,
// and the chosen item is in the dock when the entry returns.
TEST_F(DockAddItemProgramTest, TheFolderAndFilePanelsAreSheetsOnTheSettingsWindow) {
    const QString documents = sim.platform().locations().home() + u"/Documents"_s;
    QDir().mkpath(documents);
    const QString notes = documents + u"/notes.txt"_s;
    QFile(notes).open(QIODevice::WriteOnly);
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->setManagingItems(true);
    settle();
    struct Case {
        QString entry;
        QString path;
        QString id;
    };
    const Case cases[] = {{u"Folder..."_s, documents, u"folder:"_s + documents}, {u"File..."_s, notes, u"file:"_s + notes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        sim.journal().clear();
        sim.modal().answerOpenPanel({c.path});
        choose(*page, {c.entry});
        const auto panels = sim.journal().entries(u"modal.openPanel"_s);
        ASSERT_EQ(panels.size(), 1);
        EXPECT_EQ(panels.front().fields.value(u"sheet"_s), platform::Value(true));
        ASSERT_FALSE(storedIds().isEmpty());
        EXPECT_EQ(storedIds().last(), c.id);
    }
}

// The picker's file manager fallback opens the system's panel where applications are installed
// (the desktop entry folders on a Linux desktop), not in a macOS folder.
TEST_F(DockAddItemProgramTest, TheFileManagerFallbackStartsWhereApplicationsAreInstalled) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->setManagingItems(true);
    settle();
    choose(*page, {u"Application..."_s});
    ASSERT_NE(picker(*page), nullptr);
    ASSERT_NE(picker(*page)->useFinderButton(), nullptr);
    sim.modal().cancelOpenPanel();
    picker(*page)->useFinderButton()->click();
    sim.exec().advance(2s);
    settle();
    const auto panels = sim.journal().entries(u"modal.openPanel"_s);
    ASSERT_EQ(panels.size(), 1);
    QString installed;
    for (const QString& folder : sim.platform().locations().applicationDirectories())
        if (QFileInfo(folder).isDir()) installed = folder;
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(panels.front().fields.value(u"directory"_s).toString().value_or(QString()), installed);
}

// Moving a pinned application into a group from the picker glides the editor's rows below it up
// to their new places; with animations off they land at once. The group holds them in the
// running dock and after a restart.
TEST_F(DockAddItemProgramTest, AppsMovedIntoAGroupFromThePickerGlideTheRowsBelowUnderTheAnimationSpeed) {
    const QString mail = bundle(u"Mail"_s, u"com.apple.mail"_s);
    const QString safari = bundle(u"Safari"_s, u"com.apple.Safari"_s);
    const QString textEdit = bundle(u"TextEdit"_s, u"com.apple.TextEdit"_s);
    const QString notes = bundle(u"Notes"_s, u"com.apple.Notes"_s);
    sim.metadataIndex().setItems({indexed(u"Mail"_s, mail, u"com.apple.mail"_s),
                                  indexed(u"Safari"_s, safari, u"com.apple.Safari"_s),
                                  indexed(u"TextEdit"_s, textEdit, u"com.apple.TextEdit"_s),
                                  indexed(u"Notes"_s, notes, u"com.apple.Notes"_s)});
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->setManagingItems(true);
    settle();
    choose(*page, {u"App Group..."_s});
    pick(*page, {u"TextEdit"_s});
    ASSERT_TRUE(page->selectedItemId() && page->selectedItemId()->startsWith(u"appGroup:"_s));
    const QString groupId = *page->selectedItemId();
    choose(*page, {u"Application..."_s});
    pick(*page, {u"Notes"_s});
    auto* editor = page->findChild<varomint::PinnedItemsEditor*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->listedIds(), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Safari"_s, groupId,
                                                u"app:com.apple.Notes"_s}));

    struct Step {
        double speed;
        QString moved;    // the picker row pressed "Move here" on
        QString watched;  // a row below it that stays
        bool animates;
    };
    for (const Step& step : {Step{1.0, u"Mail"_s, u"app:com.apple.Safari"_s, true},
                             Step{4.0, u"Safari"_s, u"app:com.apple.Notes"_s, false}}) {
        SCOPED_TRACE(step.moved.toStdString());
        set(K::globalAnimationSpeed(), step.speed);
        page->setPickerContext(varomint::AppPickerContext{varomint::AppPickerContext::AddToGroup{groupId}});
        settle();
        varomint::SearchableAppPickerView* view = picker(*page);
        ASSERT_NE(view, nullptr);
        varomint::SearchableAppPickerRow* offered = nullptr;
        for (varomint::SearchableAppPickerRow* r : view->rows())
            if (r->nameLabel()->text() == step.moved) offered = r;
        ASSERT_TRUE(offered && offered->moveHereButton() && !offered->moveHereButton()->isHidden());
        const QPointer<QWidget> watched = editor->rowFor(step.watched);
        ASSERT_FALSE(watched.isNull());
        const int before = watched->y();
        offered->moveHereButton()->click();
        sim.processQtEvents();
        ASSERT_EQ(editor->rowFor(step.watched), watched.data()) << "the row below stays";
        const int rest = editor->list()->restingTopOf(step.watched);
        EXPECT_LT(rest, before);
        EXPECT_EQ(watched->y() == before, step.animates);
        settle();
        EXPECT_EQ(watched->y(), rest);
        page->setPickerContext(std::nullopt);
        settle();
    }

    const auto members = [this] {
        QStringList ids;
        for (const DockItem& item : dock()->inputs().dockConfig.pinnedItems)
            if (const auto* group = item.as<DockItem::AppGroup>())
                for (const DockItem& member : group->items) ids << member.id();
        return ids;
    };
    const QStringList grouped{u"app:com.apple.TextEdit"_s, u"app:com.apple.mail"_s, u"app:com.apple.Safari"_s};
    EXPECT_EQ(shownIds(), (QStringList{groupId, u"app:com.apple.Notes"_s}));
    EXPECT_EQ(members(), grouped);
    restart();
    EXPECT_EQ(shownIds(), (QStringList{groupId, u"app:com.apple.Notes"_s}));
    EXPECT_EQ(members(), grouped);
}

// The profile detail's AppSense "Choose App..." opens the same sheet for linking: the ticked
// application is linked to the profile at once and still after a restart; nothing is pinned.
TEST_F(DockAddItemProgramTest, AnApplicationLinkedForAppSenseInTheSheetStaysLinked) {
    set(K::enableAppSense(), true);
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* links = page->findChild<varomint::AppSenseLinkedAppPicker*>();
    ASSERT_NE(links, nullptr);
    corvalle::SettingsSecondaryButton* add = nullptr;
    for (auto* button : links->findChildren<corvalle::SettingsSecondaryButton*>())
        if (button->title() == u"Choose App..."_s) add = button;
    ASSERT_NE(add, nullptr);
    add->click();
    settle();
    ASSERT_NE(picker(*page), nullptr);
    EXPECT_EQ(picker(*page)->title(), u"Link AppSense Apps"_s);
    const QStringList pinnedBefore = shownIds();
    pick(*page, {u"Terminal"_s});
    EXPECT_EQ(page->pickerContext(), std::nullopt);
    const auto linked = [this] {
        for (const varomint::DockProfile& p : get(K::dockProfiles()))
            if (p.id == u"desk"_s) return p.linkedAppBundleIds();
        return QStringList();
    };
    EXPECT_EQ(linked(), QStringList{u"com.apple.Terminal"_s});
    EXPECT_EQ(shownIds(), pinnedBefore);

    restart();
    EXPECT_EQ(linked(), QStringList{u"com.apple.Terminal"_s});
}

// A list of the settings that keeps applications by bundle identifier picks them in the same
// sheet: the ticked application is stored at once and listed again after a restart.
TEST_F(DockAddItemProgramTest, TheExcludedAppsListPicksInTheSearchableSheet) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    varomint::SettingsAppListRows& hidden = page->excludedApps()->hiddenRunningAppsList();
    hidden.pickApps();
    settle();
    varomint::SettingsAppPickerSheet* sheet = nullptr;
    for (auto* shown : page->window()->findChildren<varomint::SettingsAppPickerSheet*>())
        if (shown->isVisible()) sheet = shown;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->view()->title(), u"Exclude Running Apps"_s);
    pick(sheet->view(), {u"Terminal"_s});
    EXPECT_FALSE(hidden.showingAppPicker());
    EXPECT_TRUE(get(K::hiddenRunningApps()).contains(u"com.apple.Terminal"_s));
    ASSERT_EQ(hidden.appRows().size(), 1);

    restart();
    page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->excludedApps()->hiddenRunningAppsList().appRows().size(), 1);
}

}  // namespace
