#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/DirectProfileShortcuts.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace settingskeyboard_test {
namespace {

using varomint::DirectProfileShortcutsBlock;
using varomint::DockProfile;
using varomint::DockProfileManager;
using platform::Shortcut;
namespace K = varomint::SettingsKeys;
namespace N = varomint::ShortcutNames;

DockProfile profile(const char* id, bool enabled = true) {
    DockProfile made(QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), {});
    made.isEnabled = enabled;
    return made;
}

QStringList idsOf(const QList<DockProfile>& profiles) {
    QStringList out;
    for (const DockProfile& p : profiles) out << p.id;
    return out;
}

TEST(DirectProfileLists, RowsKeepTheStoredOrderAndAddableProfilesTheProfileOrder) {
    const QList<DockProfile> enabled{profile("a"), profile("b"), profile("c")};
    struct Case {
        QStringList ids;
        QStringList rows;
        QStringList addable;
    };
    const QList<Case> cases{
        {{}, {}, {"a", "b", "c"}},
        {{"c", "a"}, {"c", "a"}, {"b"}},
        {{"gone", "b", "b"}, {"b"}, {"a", "c"}},  // a missing profile gives no row, a repeated id one
        {{"b", "c", "a"}, {"b", "c", "a"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.join(",").toStdString());
        EXPECT_EQ(idsOf(varomint::directProfileShortcutRows(enabled, c.ids)), c.rows);
        EXPECT_EQ(idsOf(varomint::addableDirectProfiles(enabled, c.ids)), c.addable);
    }
}

class DirectProfileBlockTest : public ::testing::Test {
protected:
    DirectProfileBlockTest() {
        // On a page, as in the window: a row without a parent is never shown (it would be a window).
        block.setParent(&page);
        N::registerAll(shortcuts());
        setProfiles({profile("home"), profile("work"), profile("play")});
    }

    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    platform::ShortcutStore& shortcuts() { return sim.platform().shortcuts(); }
    void settle() { sim.exec().runUntilIdle(); }
    void setProfiles(const QList<DockProfile>& profiles) {
        dockProfiles().setProfiles(profiles);
        settle();
    }
    QStringList ids() { return store().get(K::directProfileShortcutProfileIds()); }
    QStringList rowIds() {
        QStringList out;
        for (const DirectProfileShortcutsBlock::ProfileRow& row : block.profileRows()) out << row.profileId;
        return out;
    }
    QStringList menuItems() {
        QStringList out;
        for (const QAction* item : block.addButton()->menu()->actions()) out << item->text();
        return out;
    }
    void add(const QString& name) {
        for (QAction* item : block.addButton()->menu()->actions())
            if (item->text() == name) item->trigger();
        settle();
    }
    void remove(const QString& id) {
        for (const DirectProfileShortcutsBlock::ProfileRow& row : block.profileRows())
            if (row.profileId == id) row.removeButton->click();
        settle();
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    QWidget page;
    DirectProfileShortcutsBlock block{sim.platform(), dockProfiles()};
};

TEST_F(DirectProfileBlockTest, TheBlockIsAbsentWithoutAnEnabledProfileWhateverIdsAreStored) {
    store().set(K::directProfileShortcutProfileIds(), {"work"});
    setProfiles({profile("home", false), profile("work", false)});
    EXPECT_TRUE(block.isHidden());
    EXPECT_EQ(block.headerRow(), nullptr);

    setProfiles({profile("home", false), profile("work")});
    EXPECT_FALSE(block.isHidden());
    ASSERT_NE(block.headerRow(), nullptr);
    EXPECT_EQ(corvalle::settings_search::searchTargetId(*block.headerRow()), "interactions.directProfileShortcuts");
    EXPECT_EQ(rowIds(), (QStringList{"work"}));
    EXPECT_EQ(block.profileRows().first().row->title(), "WORK");
}

TEST_F(DirectProfileBlockTest, ProfilesAreAddedInTheOrderChosenUntilTheMenuHasNoneLeft) {
    EXPECT_EQ(menuItems(), (QStringList{"HOME", "WORK", "PLAY"}));
    add("PLAY");
    add("HOME");
    EXPECT_EQ(ids(), (QStringList{"play", "home"}));
    EXPECT_EQ(rowIds(), (QStringList{"play", "home"}));
    EXPECT_EQ(menuItems(), (QStringList{"WORK"}));
    EXPECT_TRUE(block.addButton()->isEnabled());
    EXPECT_FALSE(shortcuts().hasEntry(N::directDockProfile("play"))) << "adding records nothing";
    add("WORK");
    EXPECT_FALSE(block.addButton()->isEnabled());
}

TEST_F(DirectProfileBlockTest, AnAddedRowShowsItsShortcutAsDisabledUntilOneIsRecorded) {
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    add("WORK");
    QApplication::processEvents();
    ASSERT_EQ(rowIds(), (QStringList{"work"}));
    QStringList badges;
    for (QWidget* child : block.profileRows().first().row->findChildren<QWidget*>())
        if (auto* badge = dynamic_cast<varomint::KeyboardShortcutStatusBadge*>(child); badge && badge->isVisible())
            badges << badge->title();
    EXPECT_EQ(badges, (QStringList{"Disabled"}));
}

TEST_F(DirectProfileBlockTest, RemovingDropsEveryCopyOfTheIdAndTheShortcutSoAddingAgainStartsEmpty) {
    store().set(K::directProfileShortcutProfileIds(), {"work", "home", "work"});
    shortcuts().setShortcut(N::directDockProfile("work"), Shortcut{18, platform::kCarbonOptionKey});
    shortcuts().setShortcut(N::directDockProfile("home"), Shortcut{19, platform::kCarbonOptionKey});
    settle();
    QStringList changed;
    const platform::Subscription watch = shortcuts().onChanged([&changed](const QString& name) { changed << name; });
    remove("work");
    EXPECT_EQ(ids(), (QStringList{"home"}));
    EXPECT_FALSE(shortcuts().hasEntry(N::directDockProfile("work")));
    EXPECT_EQ(changed, (QStringList{N::directDockProfile("work")})) << "the store's change hook runs";
    EXPECT_EQ(shortcuts().shortcut(N::directDockProfile("home")), (Shortcut{19, platform::kCarbonOptionKey}));
    add("WORK");
    EXPECT_EQ(ids(), (QStringList{"home", "work"}));
    EXPECT_EQ(shortcuts().shortcut(N::directDockProfile("work")), std::nullopt);
}

TEST_F(DirectProfileBlockTest, ADisabledProfileLosesItsRowButKeepsItsPlaceAndShortcut) {
    store().set(K::directProfileShortcutProfileIds(), {"work", "home"});
    shortcuts().setShortcut(N::directDockProfile("work"), Shortcut{18, platform::kCarbonOptionKey});
    settle();
    setProfiles({profile("home"), profile("work", false), profile("play")});
    EXPECT_EQ(rowIds(), (QStringList{"home"}));
    EXPECT_EQ(menuItems(), (QStringList{"PLAY"}));
    EXPECT_EQ(ids(), (QStringList{"work", "home"}));
    setProfiles({profile("home"), profile("work"), profile("play")});
    EXPECT_EQ(rowIds(), (QStringList{"work", "home"}));
    EXPECT_EQ(shortcuts().shortcut(N::directDockProfile("work")), (Shortcut{18, platform::kCarbonOptionKey}));
}

TEST_F(DirectProfileBlockTest, TheTargetPickerWritesTheTargetOnly) {
    store().set(K::directProfileShortcutProfileIds(), {"work"});
    settle();
    QStringList changed;
    const platform::Subscription watch = shortcuts().onChanged([&changed](const QString& name) { changed << name; });
    ASSERT_NE(block.targetPicker(), nullptr);
    EXPECT_EQ(block.targetPicker()->count(), 2);
    block.targetPicker()->setCurrentIndex(1);
    emit block.targetPicker()->activated(1);
    settle();
    EXPECT_EQ(store().get(K::directProfileShortcutTarget()), varomint::DirectProfileShortcutTarget::allDisplays);
    EXPECT_EQ(ids(), (QStringList{"work"}));
    EXPECT_TRUE(changed.isEmpty());
    store().set(K::directProfileShortcutTarget(), varomint::DirectProfileShortcutTarget::screenUnderMouse);
    settle();
    EXPECT_EQ(block.targetPicker()->currentIndex(), 0) << "the picker follows the setting";
}

TEST_F(DirectProfileBlockTest, ACustomIconThatDoesNotLoadFallsBackToTheSymbol) {
    const QString picture = QDir(sim.sandbox()).filePath("work.png");
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    DockProfile work = profile("work");
    work.customIconPath = picture;
    DockProfile home = profile("home");
    home.customIconPath = QDir(sim.sandbox()).filePath("missing.png");
    home.icon = "house";
    store().set(K::directProfileShortcutProfileIds(), {"work", "home"});
    setProfiles({work, home});
    ASSERT_EQ(rowIds(), (QStringList{"work", "home"}));
    const auto icon = [&](int at) { return block.profileRows().at(at).row->control()->findChildren<QWidget*>().first(); };
    const auto* pictured = qobject_cast<QLabel*>(icon(0));
    ASSERT_NE(pictured, nullptr);
    EXPECT_EQ(pictured->size(), QSize(18, 18));
    const auto* symbol = qobject_cast<corvalle::SettingsGlyphButton*>(icon(1));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->symbolName(), "house");
    EXPECT_FALSE(block.addButton()->isEnabled());
}

}  // namespace
}  // namespace settingskeyboard_test
