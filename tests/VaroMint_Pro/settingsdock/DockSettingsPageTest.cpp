#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Corvalle/controls/SettingsSheet.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"
#include "VaroMint_Pro/settingspages/dock/DockProfileList.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"

#include <QAction>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsdock_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockProfile;
using varomint::DockSettingsPage;
namespace K = varomint::SettingsKeys;

class DockSettingsPageTest : public ::testing::Test {
protected:
    ~DockSettingsPageTest() override {
        page.reset();
        app.service.reset();
        app.windowLibrary.reset();
    }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    varomint::DockProfileManager& store() { return dockProfiles(); }
    void settle() { sim.exec().runUntilIdle(); }
    DockSettingsPage& make(varomint::AppActions* actions = nullptr) {
        page = std::make_unique<DockSettingsPage>(actions, dockProfiles(), dockProfiles.screenMemory());
        return *page;
    }
    QStringList names() const {
        QStringList out;
        for (const DockProfile& p : dockProfiles().profiles()) out << p.name;
        return out;
    }
    QStringList ids() const {
        QStringList out;
        for (const DockProfile& p : dockProfiles().profiles()) out << p.id;
        return out;
    }
    QString add(const QString& name) { return store().profileEdits().createProfile(name, {}).id; }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    varomint::test::FakeAppActions app;
    std::unique_ptr<DockSettingsPage> page;
};

TEST_F(DockSettingsPageTest, DeletingKeepsDefaultAndMovesTheSelectionOffADeletedProfile) {
    struct Case {
        const char* name;
        QList<qsizetype> positions;  // of Default, a, b, c
        int selected;                // position of the selected profile before
        QStringList left;
        QString selectedAfter;  // a name
    };
    const QList<Case> cases{
        {"default among them", {0, 2}, 1, {"Default", "a", "c"}, "a"},
        {"the selected one", {3}, 3, {"Default", "a", "b"}, "Default"},
        {"unsorted and repeated", {3, 1, 3}, 2, {"Default", "b"}, "b"},
        {"out of range is ignored", {7, -1}, 0, {"Default", "a", "b", "c"}, "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setProfiles({store().profiles().first()});
        const QStringList made{"default", add("a"), add("b"), add("c")};
        DockSettingsPage& p = make();
        p.setSelectedProfileId(made[c.selected]);
        p.deleteProfiles(c.positions);
        EXPECT_EQ(names(), c.left);
        EXPECT_EQ(p.selectedProfileId(), ids()[names().indexOf(c.selectedAfter)]);
        store().reloadProfiles();
        EXPECT_EQ(names(), c.left) << "stored";
    }
}

TEST_F(DockSettingsPageTest, NewProfilesAreNotMadeUniqueAndTheLastOneIsSelected) {
    DockSettingsPage& p = make();
    p.addNewProfile();
    const QString first = p.selectedProfileId();
    p.addNewProfile();
    EXPECT_EQ(names(), (QStringList{"Default", "New Profile", "New Profile"}));
    EXPECT_NE(p.selectedProfileId(), first);
    EXPECT_EQ(p.selectedProfileId(), ids().last());
    EXPECT_EQ(p.selectedProfile()->icon, "square.grid.2x2");
    // Stored, not only listed.
    store().reloadProfiles();
    EXPECT_EQ(names().size(), 3);
}

TEST_F(DockSettingsPageTest, RenameStoresTheTextAsTypedAndCancelKeepsTheName) {
    const QString id = add("Work");
    DockSettingsPage& p = make();
    p.setSelectedProfileId(id);
    struct Case {
        QString typed;
        bool save;
        QString stored;
    };
    for (const Case& c : QList<Case>{{"  Home ", true, "  Home "}, {"Ignored", false, "  Home "}, {"", true, ""}}) {
        p.setRenameText(QStringLiteral("Work"));
        p.setRenaming(true);
        ASSERT_TRUE(p.renameSheet());
        EXPECT_TRUE(p.isRenaming());
        p.setRenameText(c.typed);
        if (c.save) p.saveRename();
        else p.setRenaming(false);
        EXPECT_FALSE(p.isRenaming());
        EXPECT_EQ(p.selectedProfile()->name, c.stored) << c.typed.toStdString();
    }
}

TEST_F(DockSettingsPageTest, SelectingAnotherProfileClearsTheItemAndADragRewritesTheStoredOrder) {
    const QString a = add("a");
    const QString b = add("b");
    DockSettingsPage& p = make();
    p.setSelectedItemId(QStringLiteral("app:com.apple.mail"));
    p.setSelectedProfileId(a);
    EXPECT_FALSE(p.selectedItemId());

    corvalle::SettingsReorderableList& rows = p.profileList()->list().list();
    rows.beginDrag(b);
    rows.dragEntered(QStringLiteral("default"));
    rows.endDrag();
    EXPECT_EQ(ids(), (QStringList{b, "default", a}));
    store().reloadProfiles();
    EXPECT_EQ(ids(), (QStringList{b, "default", a})) << "stored";
}

TEST_F(DockSettingsPageTest, AddProfileMenuHoldsItsEntriesInOrder) {
    DockSettingsPage& p = make();
    const std::unique_ptr<QMenu> menu = p.profileList()->addMenu();
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("---") : a->text());
    EXPECT_EQ(texts, (QStringList{"New Profile", "---", "Export...", "Import..."}));
    menu->actions().first()->trigger();
    EXPECT_EQ(names(), (QStringList{"Default", "New Profile"}));
    EXPECT_EQ(p.selectedProfileId(), ids().last());
}

TEST_F(DockSettingsPageTest, SeparatorTogglesNeedEdgeZonesAndAWidgetOnThatSide) {
    using varomint::DockItem;
    using varomint::DockStyle;
    const DockItem stack{DockItem::WidgetStackReference{.id = QStringLiteral("default-weather")}};
    const QString leading = store().profileEdits().createProfile(
        "lead", {.pinnedItems = {stack, DockItem{DockItem::ZoneBoundary{.edge = varomint::DockZoneEdge::leading}}}}).id;
    struct Case {
        const char* name;
        DockStyle style;
        bool forced;
        bool trash;
        bool leadingProfile;
        bool leadingShown;
        bool trailingShown;
    };
    const QList<Case> cases{
        {"floating, never", DockStyle::floating, false, true, true, false, false},
        {"taskbar with trash, empty zones", DockStyle::taskbar, false, true, false, false, true},
        {"taskbar, no trash, empty zones", DockStyle::taskbar, false, false, false, false, false},
        {"forced size, leading stack", DockStyle::floating, true, false, true, true, false},
    };
    // The built-in default profile holds widget stacks at its leading end.
    const QString empty = add("empty");
    DockSettingsPage& p = make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(defaults().set(K::dockStyle(), c.style));
        ASSERT_TRUE(defaults().set(K::forceIdealIconSize(), c.forced));
        ASSERT_TRUE(defaults().set(K::showDockEndTrash(), c.trash));
        p.setSelectedProfileId(c.leadingProfile ? leading : empty);
        settle();
        EXPECT_EQ(!p.contentOptions()->leadingSeparatorRow()->isHidden(), c.leadingShown);
        EXPECT_EQ(!p.contentOptions()->trailingSeparatorRow()->isHidden(), c.trailingShown);
    }
}

TEST_F(DockSettingsPageTest, RunningAppsOffHidesTheNoteAndTheOptionsAtOnce) {
    DockSettingsPage& p = make();
    ASSERT_TRUE(defaults().get(K::showRunningApps()));
    EXPECT_FALSE(p.contentOptions()->runningAppsNote()->isHidden());
    ASSERT_TRUE(defaults().set(K::showRunningApps(), false));
    settle();
    EXPECT_TRUE(p.contentOptions()->runningAppsNote()->isHidden());
    EXPECT_TRUE(p.contentOptions()->runningAppOptions()->isHidden());
    ASSERT_TRUE(defaults().set(K::showRunningApps(), true));
    settle();
    EXPECT_FALSE(p.contentOptions()->runningAppOptions()->isHidden());
}

TEST_F(DockSettingsPageTest, OnlyAPageWithTheProgramBehindItDrivesBadgePolling) {
    for (const bool withProgram : {false, true}) {
        SCOPED_TRACE(withProgram);
        ASSERT_TRUE(defaults().set(K::enableNotificationBadges(), false));
        ASSERT_TRUE(defaults().set(K::notificationBadgeRefreshInterval(), 5.0));
        settle();
        make(withProgram ? &app : nullptr);
        ASSERT_TRUE(defaults().set(K::enableNotificationBadges(), true));
        ASSERT_TRUE(defaults().set(K::notificationBadgeRefreshInterval(), 12.0));
        ASSERT_TRUE(defaults().set(K::accessibilityExcludedApps(), {"com.example.fragile"}));
        settle();
        quellarix::Quellarix& facade = app.windowLibrary();
        EXPECT_EQ(facade.isBadgePolling(), withProgram);
        EXPECT_EQ(facade.badgePollInterval() == 12.0, withProgram);
        EXPECT_EQ(facade.excludedBundleIDs().contains("com.example.fragile"), withProgram);
        facade.stopBadgePolling();
        page.reset();
        ASSERT_TRUE(defaults().set(K::accessibilityExcludedApps(), {}));
        settle();
    }
}

TEST_F(DockSettingsPageTest, PinnedItemTargetsSelectAKnownProfileAndRevealTheItemWhole) {
    const QString work = add("Work");
    struct Case {
        const char* name;
        QString target;
        QString profileAfter;
        std::optional<QString> itemAfter;
    };
    const QList<Case> cases{
        {"unknown profile", varomint::PinnedItemScrollTarget::make("nope", "app:x"), "default", std::nullopt},
        {"colon in item id", varomint::PinnedItemScrollTarget::make(work, "app:com.apple.mail"), work,
         QStringLiteral("app:com.apple.mail")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockSettingsPage& p = make();
        p.handleScrollTarget(c.target);
        settle();
        EXPECT_EQ(p.selectedProfileId(), c.profileAfter);
        EXPECT_EQ(p.selectedItemId(), c.itemAfter);
        EXPECT_EQ(p.isManagingItems(), c.itemAfter.has_value());
        EXPECT_EQ(p.pendingScrollItemId(), c.itemAfter);
    }
}

TEST_F(DockSettingsPageTest, AProfileScopedSearchPicksTheActiveProfileOrElseTheFirst) {
    const QString work = add("Work");
    store().setActiveProfile(work);
    DockSettingsPage& p = make();
    p.setSelectedProfileId(QStringLiteral("gone"));
    p.handleScrollTarget(QStringLiteral("dock.pinnedItems"));
    EXPECT_EQ(p.selectedProfileId(), work);
    // With a selected profile nothing moves.
    p.setSelectedProfileId(QStringLiteral("default"));
    p.handleScrollTarget(QStringLiteral("dock.profile"));
    EXPECT_EQ(p.selectedProfileId(), "default");
}

TEST_F(DockSettingsPageTest, APendingItemScrollsOnceAnchoredAtTheBottomOnlyWhenLast) {
    const QString work = add("Work");
    struct Case {
        QString item;
        DockSettingsPage::ScrollAnchor anchor;
    };
    for (const Case& c : QList<Case>{{"app:b", DockSettingsPage::ScrollAnchor::bottom},
                                     {"app:a", DockSettingsPage::ScrollAnchor::center}}) {
        DockSettingsPage& p = make();
        p.handleScrollTarget(varomint::PinnedItemScrollTarget::make(work, c.item));
        settle();
        QList<std::pair<QString, DockSettingsPage::ScrollAnchor>> scrolls;
        const auto record = [&](const QString& id, DockSettingsPage::ScrollAnchor a) { scrolls.append({id, a}); };
        p.scrollToPendingItem({"app:a", "app:b"}, record);
        p.scrollToPendingItem({"app:a", "app:b"}, record);  // one is waiting already
        sim.exec().advance(300ms);
        EXPECT_TRUE(scrolls.isEmpty());
        sim.exec().advance(100ms);
        ASSERT_EQ(scrolls.size(), 1);
        EXPECT_EQ(scrolls[0].first, c.item);
        EXPECT_EQ(scrolls[0].second, c.anchor);
        EXPECT_FALSE(p.pendingScrollItemId());
        p.scrollToPendingItem({"app:a", "app:b"}, record);
        sim.exec().advance(1s);
        EXPECT_EQ(scrolls.size(), 1);
    }
}

}  // namespace
}  // namespace settingsdock_test

namespace settingsdock_test {
namespace {

TEST_F(DockSettingsPageTest, AProfileRowShowsItsCustomIconOrItsSymbolWhenTheFileIsGone) {
    const QString png = sim.sandbox() + QStringLiteral("/icon.png");
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    DockSettingsPage& p = make();
    for (const auto& [path, pictured] : QList<std::pair<QString, bool>>{{png, true}, {png + ".gone", false}}) {
        DockProfile profile(QStringLiteral("x"), QStringLiteral("X"), {});
        profile.customIconPath = path;
        profile.isEnabled = false;
        std::unique_ptr<QWidget> row(p.profileList()->profileRow(profile));
        bool hasPicture = false;
        for (const QLabel* label : row->findChildren<QLabel*>()) hasPicture |= !label->pixmap().isNull();
        EXPECT_EQ(hasPicture, pictured) << path.toStdString();
        EXPECT_NE(row->graphicsEffect(), nullptr) << "a disabled profile is dimmed";
    }
}

}  // namespace
}  // namespace settingsdock_test
