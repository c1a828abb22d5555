#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/ApplicationBundleFile.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/ActionMenuItem.h"
#include "VaroMint_Pro/settingspages/dock/DockAddItemMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsdock_test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::AppPickerContext;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfileManager;
using varomint::DockSettingsPage;
using varomint::WidgetStackConfig;

DockItem app(const QString& id, const QString& name) { return DockItem::App{id, name, std::nullopt, std::nullopt}; }
DockItem boundary(varomint::DockZoneEdge edge) { return DockItem::ZoneBoundary{edge}; }

// The menu of the dock page's "Add Item" button on a profile of its own, with application
// bundles and a folder on disk for the panels to answer with.
class DockAddItemMenuTest : public ::testing::Test {
protected:
    DockAddItemMenuTest() {
        profileId = store().profileEdits().createProfile(u"Edited"_s, {}).id;
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page->setSelectedProfileId(profileId);
    }
    ~DockAddItemMenuTest() override {
        page.reset();
    }

    DockProfileManager& store() { return dockProfiles(); }
    QList<DockItem> pinned() const { return page->selectedConfiguration().pinnedItems; }
    void pin(QList<DockItem> items) { store().itemEdits().replaceConfiguration(profileId, DockConfiguration{std::move(items)}); }
    QStringList pinnedIds() const {
        QStringList ids;
        for (const DockItem& item : pinned()) ids << item.id();
        return ids;
    }
    // A bundle at `name`.app under the temporary folder.
    QString bundle(const QString& name, const QString& identifier) {
        const QString path = folder.filePath(name + u".app"_s);
        varomint::test::writeApplicationBundle(path, identifier);
        return path;
    }
    std::unique_ptr<QMenu> menu() {
        auto built = std::make_unique<QMenu>();
        varomint::buildAddItemMenu(*page, built.get());
        return built;
    }
    static QStringList titles(const QMenu& menu) {
        QStringList out;
        for (QAction* action : menu.actions()) out << (action->isSeparator() ? u"---"_s : shown(*action));
        return out;
    }
    // The title as the menu draws it: "&&" is one "&", a lone "&" marks a mnemonic.
    static QString shown(const QAction& action) {
        QString text = action.text();
        return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u"\x01"_s, u"&"_s);
    }
    static QAction* entry(const QMenu& menu, const QString& title) {
        for (QAction* action : menu.actions())
            if (shown(*action) == title) return action;
        return nullptr;
    }
    void choose(const QString& title) {
        const std::unique_ptr<QMenu> built = menu();
        QAction* action = entry(*built, title);
        ASSERT_NE(action, nullptr) << title.toStdString();
        action->trigger();
    }
    QMenu* stackMenu(QMenu& built) {
        QAction* action = entry(built, u"Widget Stack"_s);
        return action ? action->menu() : nullptr;
    }
    void clearLibrary() {
        for (const WidgetStackConfig& stack : QList<WidgetStackConfig>(store().widgetStackLibrary()))
            store().stackEdits().deleteWidgetStack(stack.id);
    }
    WidgetStackConfig stack(const QString& id, std::optional<QString> name, int widgets) {
        WidgetStackConfig config{.id = id, .name = std::move(name)};
        for (int i = 0; i < widgets; ++i)
            config.widgetInstances.append({.id = id + QString::number(i), .typeId = u"clock"_s});
        return config;
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QString profileId;
    std::unique_ptr<DockSettingsPage> page;
};

TEST_F(DockAddItemMenuTest, TheMarkerEntriesOfferOnlyWhatTheProfileLacks) {
    const QStringList head{u"Application..."_s, u"Folder..."_s, u"File..."_s,   u"Web Link"_s,
                           u"App Group..."_s,   u"Widget Stack"_s, u"---"_s, u"Separator"_s, u"Spacer"_s};
    struct Case {
        const char* name;
        QList<DockItem> items;
        QStringList tail;
    };
    const QList<Case> cases{
        {"neither", {}, {u"---"_s, u"Running Apps & Minimized Windows"_s, u"Handoff Tile"_s}},
        {"running apps only", {DockItem::RunningAppsAnchor{}}, {u"---"_s, u"Handoff Tile"_s}},
        {"handoff only", {DockItem::HandoffAnchor{}}, {u"---"_s, u"Running Apps & Minimized Windows"_s}},
        {"both", {DockItem::HandoffAnchor{}, DockItem::RunningAppsAnchor{}}, {}},
    };
    for (const Case& c : cases) {
        pin(c.items);
        EXPECT_EQ(titles(*menu()), head + c.tail) << c.name;
    }
    const std::unique_ptr<QMenu> built = menu();
    for (QAction* action : built->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        EXPECT_NE(qobject_cast<varomint::ActionMenuItem*>(action), nullptr) << action->text().toStdString();
    }
}

TEST_F(DockAddItemMenuTest, StructuralItemsEndTheCentreZoneAndOnlyMarkersTakeTheSelection) {
    const DockItem leading = app(u"com.x.lead"_s, u"Lead"_s);
    const DockItem middle = app(u"com.x.mid"_s, u"Mid"_s);
    const DockItem trailing = app(u"com.x.trail"_s, u"Trail"_s);
    struct Case {
        QString title;
        std::optional<QString> selected;  // none: the earlier selection stays
        std::function<bool(const DockItem&)> isAdded;
    };
    const QList<Case> cases{
        {u"Separator"_s, std::nullopt, [](const DockItem& i) { return i.is<DockItem::Separator>(); }},
        {u"Spacer"_s, std::nullopt, [](const DockItem& i) { return i.is<DockItem::Spacer>(); }},
        {u"Running Apps & Minimized Windows"_s, u"runningAppsAnchor"_s,
         [](const DockItem& i) { return i.is<DockItem::RunningAppsAnchor>(); }},
        {u"Handoff Tile"_s, u"handoffAnchor"_s, [](const DockItem& i) { return i.is<DockItem::HandoffAnchor>(); }},
    };
    for (const Case& c : cases) {
        pin({leading, boundary(varomint::DockZoneEdge::leading), middle, boundary(varomint::DockZoneEdge::trailing),
             trailing});
        page->setSelectedItemId(middle.id());
        choose(c.title);
        const QList<DockItem> items = pinned();
        ASSERT_EQ(items.size(), 6) << c.title.toStdString();
        EXPECT_TRUE(c.isAdded(items[3])) << c.title.toStdString() << ": last in the centre, before the trailing boundary";
        EXPECT_TRUE(items[4].isZoneBoundary(varomint::DockZoneEdge::trailing));
        EXPECT_EQ(page->selectedItemId(), c.selected.value_or(middle.id())) << c.title.toStdString();
    }
    pin({});
    choose(u"Separator"_s);
    choose(u"Separator"_s);
    ASSERT_EQ(pinned().size(), 2);
    EXPECT_NE(pinned()[0].id(), pinned()[1].id()) << "each separator has an id of its own";
}

TEST_F(DockAddItemMenuTest, EachNewWebLinkIsItsOwnItemAndSelected) {
    choose(u"Web Link"_s);
    choose(u"Web Link"_s);
    const QList<DockItem> items = pinned();
    ASSERT_EQ(items.size(), 2);
    const DockItem::Url* first = items[0].as<DockItem::Url>();
    const DockItem::Url* second = items[1].as<DockItem::Url>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->urlString, second->urlString);
    EXPECT_EQ(first->urlString.section(u'#', 1).size(), 8);
    EXPECT_EQ(first->name, u"New Link"_s);
    EXPECT_EQ(first->iconName, u"globe"_s);
    EXPECT_EQ(page->selectedItemId(), items[1].id());
}

TEST_F(DockAddItemMenuTest, FoldersAndFilesComeFromTheirPanelsAndAreAddedOnce) {
    const QString docs = folder.filePath(u"Docs"_s);
    ASSERT_TRUE(QDir().mkpath(docs));
    const QString mail = bundle(u"Mail"_s, u"com.apple.mail"_s);
    struct Case {
        const char* name;
        QString title;
        std::optional<QString> answer;  // none: cancelled
        QStringList pinnedAfter;
    };
    const QList<Case> cases{
        {"a folder", u"Folder..."_s, docs, {u"folder:"_s + docs}},
        {"the same folder again", u"Folder..."_s, docs, {u"folder:"_s + docs}},
        {"cancelled", u"File..."_s, std::nullopt, {u"folder:"_s + docs}},
        {"an application through File...", u"File..."_s, mail, {u"folder:"_s + docs, u"app:com.apple.mail"_s}},
    };
    for (const Case& c : cases) {
        if (c.answer) sim.modal().answerOpenPanel({*c.answer});
        else sim.modal().cancelOpenPanel();
        choose(c.title);
        sim.exec().runUntilIdle();
        EXPECT_EQ(pinnedIds(), c.pinnedAfter) << c.name;
    }
    const QList<platform::sim::JournalEntry> panels = sim.journal().entries(u"modal.openPanel"_s);
    ASSERT_EQ(panels.size(), 4);
    EXPECT_EQ(panels[0].fields.value(u"prompt"_s), platform::Value(u"Add Folder"_s));
    EXPECT_EQ(panels[2].fields.value(u"prompt"_s), platform::Value(u"Add File"_s));
}

TEST_F(DockAddItemMenuTest, ApplicationsAndGroupsOpenThePicker) {
    choose(u"Application..."_s);
    EXPECT_EQ(page->pickerContext(), AppPickerContext{AppPickerContext::AddTopLevel{}});
    page->setPickerContext(std::nullopt);
    choose(u"App Group..."_s);
    EXPECT_EQ(page->pickerContext(), AppPickerContext{AppPickerContext::NewGroup{}});
    page->setPickerContext(std::nullopt);
}

TEST_F(DockAddItemMenuTest, TheWidgetStackMenuOffersStacksWithWidgetsButTheTrash) {
    clearLibrary();
    store().stackEdits().addWidgetStack(stack(u"default-trash"_s, u"Trash"_s, 1));
    store().stackEdits().addWidgetStack(stack(u"empty"_s, u"Nothing"_s, 0));
    store().stackEdits().addWidgetStack(stack(u"named"_s, u"  Work\n"_s, 1));
    store().stackEdits().addWidgetStack(stack(u"blank"_s, u" \n "_s, 2));
    const std::unique_ptr<QMenu> built = menu();
    QMenu* stacks = stackMenu(*built);
    ASSERT_NE(stacks, nullptr);
    const std::optional<WidgetStackConfig> blank = store().widgetStackConfig(u"blank"_s);
    ASSERT_TRUE(blank);
    EXPECT_EQ(titles(*stacks), (QStringList{u"Work"_s, blank->automaticName()}));

    // Choosing adds one reference at the end of the centre and selects it; again only selects.
    for (int round = 0; round < 2; ++round) {
        page->setSelectedItemId(std::nullopt);
        entry(*stacks, u"Work"_s)->trigger();
        EXPECT_EQ(pinnedIds(), QStringList{u"widgetStack:named"_s}) << round;
        EXPECT_EQ(page->selectedItemId(), u"widgetStack:named"_s) << round;
    }

    clearLibrary();
    store().stackEdits().addWidgetStack(stack(u"empty"_s, u"Nothing"_s, 0));
    const std::unique_ptr<QMenu> none = menu();
    QMenu* hint = stackMenu(*none);
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->actions().size(), 1);
    EXPECT_EQ(hint->actions().front()->text(), u"Create a stack in Settings ▸ Widgets first"_s);
    EXPECT_FALSE(hint->actions().front()->isEnabled());
}

TEST_F(DockAddItemMenuTest, PickerResultsBecomeDockItemsFromTheirBundles) {
    const QString mail = bundle(u"Mail"_s, u"com.apple.mail"_s);
    const QString notes = bundle(u"Notes"_s, u"com.apple.Notes"_s);
    const auto result = [](const QString& path) {
        return varomint::AppLauncherResult{.id = path, .name = QFileInfo(path).completeBaseName(), .bundlePath = path,
                                           .bundleIdentifier = std::nullopt, .icon = {}};
    };
    const QList<DockItem> items = varomint::dockItemsFromPickerResults(
        {result(mail), result(folder.filePath(u"Gone.app"_s)), result(notes)});
    QStringList ids;
    for (const DockItem& item : items) ids << item.id();
    EXPECT_EQ(ids, (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Notes"_s})) << "a bundle gone is dropped";
}

TEST_F(DockAddItemMenuTest, TheOpenPanelFallbackWaitsForTheSheetToClose) {
    const QString mail = bundle(u"Mail"_s, u"com.apple.mail"_s);
    QList<QList<DockItem>> handed;
    const auto action = [&handed](const QList<DockItem>& items) { handed << items; };

    sim.modal().answerOpenPanel({mail});
    varomint::chooseApplicationsWithOpenPanel(*page, action);
    sim.exec().advance(149ms);
    EXPECT_EQ(sim.journal().count(u"modal.openPanel"_s), 0);
    sim.exec().advance(1ms);
    ASSERT_EQ(sim.journal().count(u"modal.openPanel"_s), 1);
    EXPECT_EQ(sim.journal().entries(u"modal.openPanel"_s).front().fields.value(u"prompt"_s), platform::Value(u"Add Apps"_s));
    ASSERT_EQ(handed.size(), 1);
    ASSERT_EQ(handed.front().size(), 1);
    EXPECT_EQ(handed.front().front().id(), u"app:com.apple.mail"_s);

    sim.modal().cancelOpenPanel();
    varomint::chooseApplicationsWithOpenPanel(*page, action);
    sim.exec().advance(1s);
    EXPECT_EQ(handed.size(), 1) << "a cancelled panel hands nothing";

    // A page closed while waiting opens no panel.
    varomint::chooseApplicationsWithOpenPanel(*page, action);
    page.reset();
    sim.exec().advance(1s);
    EXPECT_EQ(sim.journal().count(u"modal.openPanel"_s), 2);
}

}  // namespace
}  // namespace settingsdock_test
