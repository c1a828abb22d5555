#include "FakeDockIconSources.h"

#include "VaroMint_Pro/dock/view/lists/DockIconListStore.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dockview_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockAppState;
using varomint::DockConfiguration;
using varomint::DockIconListStore;
using varomint::DockIconLists;
using varomint::DockIconModel;
using varomint::DockIconRefreshOptions;
using varomint::DockIconResolutionInputs;
using varomint::OrphanedWindowState;

DockAppState state(const char* id, const char* name = "") {
    DockAppState s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    return s;
}

DockIconModel separator(const char* id) { return DockIconModel(DockIconModel::Separator{QString::fromLatin1(id)}); }

class DockIconListStoreTest : public ::testing::Test {
protected:
    DockIconListStore& store() { return store_; }
    void refresh(DockIconRefreshOptions options, std::function<void()> completion = {}) {
        store_.refresh(config, inputs, options, std::move(completion));
    }

    platform::test::SimScope sim;
    DockIconLists next;
    DockConfiguration config;
    DockIconResolutionInputs inputs;
    RecordingSlotRegistry registry;
    double speed = 1;
    QList<bool> stores;  // the `animated` of each store
    DockIconListStore store_{[this](const DockConfiguration&, const DockIconResolutionInputs&) { return next; }, registry,
                             platform::Platform::current().executor().main(), [this] { return speed; }};
    QMetaObject::Connection watch_ =
        QObject::connect(&store_, &DockIconListStore::listsChanged, [this](bool animated) { stores.append(animated); });
};

TEST_F(DockIconListStoreTest, AnUnchangedQuietRefreshWritesNothingButStillRecordsItsInputs) {
    int completions = 0;
    refresh(DockIconRefreshOptions::quiet(), [&] { ++completions; });
    EXPECT_TRUE(stores.isEmpty());  // four empty lists, as before
    EXPECT_TRUE(registry.slides.isEmpty());
    EXPECT_TRUE(registry.revived.isEmpty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(store().lastRefreshedInputs(), inputs);
    EXPECT_EQ(store().lastRefreshedConfig(), config);

    // A plain refresh stores even an equal result.
    refresh(DockIconRefreshOptions::plain());
    EXPECT_EQ(stores, QList<bool>{false});
}

TEST_F(DockIconListStoreTest, TilesThatComeGoOrMoveSlideAndAnimateWhenAskedContentChangesDoNot) {
    next.running = {state("a"), state("b")};
    refresh(DockIconRefreshOptions::quiet());
    EXPECT_EQ(registry.slides, QList<double>{0.45});
    EXPECT_EQ(stores, QList<bool>{true});

    // Reordered: structural.
    next.running = {state("b"), state("a")};
    refresh(DockIconRefreshOptions::quiet());
    EXPECT_EQ(registry.slides.size(), 2);
    EXPECT_EQ(stores.last(), true);
    refresh(DockIconRefreshOptions::plain());  // unchanged: no slide, not animated
    EXPECT_EQ(registry.slides.size(), 2);
    EXPECT_EQ(stores.last(), false);

    // A new name only: not structural, stored without animation.
    next.running = {state("b", "Renamed"), state("a")};
    refresh(DockIconRefreshOptions::quiet());
    EXPECT_EQ(registry.slides.size(), 2);
    EXPECT_EQ(stores.last(), false);
    EXPECT_EQ(store().lists().running.first().name, QStringLiteral("Renamed"));

    // A new Handoff tile and a new minimized window are structural too.
    next.handoff = varomint::HandoffActivity{.id = QStringLiteral("h"), .appName = QStringLiteral("Notes")};
    refresh(DockIconRefreshOptions::plain());
    next.orphans = {OrphanedWindowState{.id = QStringLiteral("win:1"), .title = QStringLiteral("T")}};
    refresh(DockIconRefreshOptions::plain());
    EXPECT_EQ(registry.slides.size(), 4);
    EXPECT_EQ(stores.last(), false);  // plain: structural changes are not animated
}

TEST_F(DockIconListStoreTest, SlotsOfTilesThatLeftAreRetiredUnderTheirOldIdsAndTheLiveOnesRevived) {
    next.pinned = {DockIconModel(state("app:mail")), separator("s1"), DockIconModel(state("app:notes"))};
    next.running = {state("safari_5")};
    next.orphans = {OrphanedWindowState{.id = QStringLiteral("win:9")}};
    next.handoff = varomint::HandoffActivity{.id = QStringLiteral("h")};
    refresh(DockIconRefreshOptions::plain());
    ASSERT_EQ(registry.revived.size(), 1);
    EXPECT_EQ(registry.revived[0], (QSet<QString>{QStringLiteral("app:mail-0"), QStringLiteral("pinned-sep-s1"),
                                               QStringLiteral("app:notes-2"), QStringLiteral("safari_5-safari_5"),
                                               QStringLiteral("win:9"), QStringLiteral("handoff-tile")}));
    EXPECT_TRUE(registry.retired.isEmpty());

    // Mail leaves; Notes only moves (it keeps its slot); the rest leaves.
    next.pinned = {separator("s1"), DockIconModel(state("app:notes"))};
    next.running.clear();
    next.orphans.clear();
    next.handoff.reset();
    refresh(DockIconRefreshOptions::plain());
    EXPECT_EQ(registry.retired, (QStringList{QStringLiteral("safari_5-safari_5"), QStringLiteral("app:mail-0"),
                                          QStringLiteral("win:9"), QStringLiteral("handoff-tile")}));
    EXPECT_EQ(registry.revived.last(), (QSet<QString>{QStringLiteral("pinned-sep-s1"), QStringLiteral("app:notes-1")}));
}

TEST_F(DockIconListStoreTest, AnAnimatedStoreCompletesWhenTheSpringSettlesAndAtOnceWithAnimationsOff) {
    int completions = 0;
    next.running = {state("a")};
    refresh(DockIconRefreshOptions::animatedRefresh(), [&] { ++completions; });
    EXPECT_EQ(stores, QList<bool>{true});
    sim.exec().advance(299ms);
    EXPECT_EQ(completions, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(completions, 1);

    // Twice the speed: half the time.
    speed = 2;
    refresh(DockIconRefreshOptions::animatedRefresh(), [&] { ++completions; });
    sim.exec().advance(150ms);
    EXPECT_EQ(completions, 2);

    speed = 4;
    refresh(DockIconRefreshOptions::animatedRefresh(), [&] { ++completions; });
    EXPECT_EQ(stores.last(), false);
    EXPECT_EQ(completions, 3);
    sim.exec().runUntilIdle();
    EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace dockview_test
