#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/DockBulkActions.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QStringList>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::DockAppState;
using varomint::DockBulkActions;
using varomint::DockItem;
using Row = DockBulkActions::Row;

// Safari and Terminal running and selected as tiles, and the pinned Notes item selected.
class DockBulkActionsTest : public DockDeskTest {
protected:
    DockBulkActionsTest() {
        startTracking();
        profiles = std::make_unique<varomint::DockProfileManager>(defaults());
        profileId = profiles->activeProfileId();
        config.pinnedItems = {notes, DockItem(DockItem::Separator{.id = QStringLiteral("sep")}), mailItem};
        profiles->itemEdits().replaceConfiguration(profileId, config);
        performer = std::make_unique<varomint::IconGestureActionPerformer>(sim.exec().main(), facade(), screenMemory,
                                                                           varomint::IconGestureActionPerformer::Services{});
    }
    ~DockBulkActionsTest() override {
        performer.reset();
        profiles.reset();
    }
    DockAppState tile(qint32 pid, const QString& bundle) {
        DockAppState s;
        s.id = s.key = s.bundleIdentifier = bundle;
        s.name = bundle.section(QLatin1Char('.'), -1);
        s.runningApp = sim.platform().workspace().runningApplication(pid);
        s.pid = pid;
        selection.toggleApp(s.id, s);
        return s;
    }
    DockBulkActions bulk() {
        return DockBulkActions(selection.selectedAppStates(), &selection, profileId, config, {*performer, *profiles},
                               [this] { ++dismissals; });
    }
    QList<DockItem> pinned() {
        for (const auto& p : profiles->profiles())
            if (p.id == profileId) return p.configuration.pinnedItems;
        return {};
    }

    const DockItem notes = DockItem(DockItem::App{.bundleIdentifier = QStringLiteral("com.example.Notes"), .name = QStringLiteral("Notes")});
    const DockItem mailItem = DockItem(DockItem::App{.bundleIdentifier = QStringLiteral("com.apple.mail"), .name = QStringLiteral("Mail")});
    varomint::DockSelectionState selection;
    varomint::DockConfiguration config;
    std::unique_ptr<varomint::DockProfileManager> profiles;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::IconGestureActionPerformer> performer;
    QString profileId;
    int dismissals = 0;
};

TEST_F(DockBulkActionsTest, RowsCountTheRunningApplications) {
    tile(kSafari, QStringLiteral("com.apple.Safari"));
    tile(kTerminal, QStringLiteral("com.apple.Terminal"));
    QStringList titles;
    for (const auto& section : bulk().sections())
        for (const auto& e : section) titles << e.title;
    EXPECT_EQ(titles, (QStringList{"Create App Group", "Hide All (2)", "Minimize All (2)", "Close All Windows (2)",
                                   "Quit All (2)", "Force"}));

    selection.clear();
    selection.toggleItem(notes.id(), notes);
    EXPECT_TRUE(bulk().sections().isEmpty()) << "one application and nothing running: no rows";
}

TEST_F(DockBulkActionsTest, EveryActionEndsTheSelectionAndClosesThePanel) {
    tile(kSafari, QStringLiteral("com.apple.Safari"));
    tile(kTerminal, QStringLiteral("com.apple.Terminal"));
    bulk().perform(Row::hideAll);
    settle();
    EXPECT_TRUE(desk().application(kSafari)->hidden);
    EXPECT_TRUE(desk().application(kTerminal)->hidden);
    EXPECT_TRUE(selection.selectedIds().isEmpty());
    EXPECT_EQ(dismissals, 1);

    tile(kSafari, QStringLiteral("com.apple.Safari"));
    tile(kTerminal, QStringLiteral("com.apple.Terminal"));
    bulk().perform(Row::quitAll);
    settle();
    EXPECT_FALSE(desk().application(kSafari));
    EXPECT_FALSE(desk().application(kTerminal));
    EXPECT_EQ(dismissals, 2);
}

TEST_F(DockBulkActionsTest, AGroupTakesTheSelectedPinnedAppsAndTilesInPlaceOfTheFirst) {
    selection.toggleItem(notes.id(), notes);
    selection.toggleItem(mailItem.id(), mailItem);
    tile(kSafari, QStringLiteral("com.apple.Safari"));
    tile(kMail, QStringLiteral("com.apple.mail"));  // Mail again: not repeated
    bulk().perform(Row::createAppGroup);
    const QList<DockItem> now = pinned();
    ASSERT_EQ(now.size(), 2);
    const auto* group = now[0].as<DockItem::AppGroup>();
    ASSERT_TRUE(group);
    QStringList keys;
    for (const DockItem& m : group->items) keys << m.appKey().value_or(QString());
    EXPECT_EQ(keys, (QStringList{"com.example.Notes", "com.apple.mail", "com.apple.Safari"}));
    EXPECT_TRUE(now[1].as<DockItem::Separator>()) << "what is not an app stays";
    EXPECT_TRUE(selection.selectedIds().isEmpty());

    // One application is no group: nothing written, the selection stays.
    selection.toggleItem(notes.id(), notes);
    bulk().perform(Row::createAppGroup);
    EXPECT_EQ(pinned(), now);
    EXPECT_EQ(selection.selectedIds().size(), 1);
}

}  // namespace
}  // namespace dockinteraction_test
