#include "Corvalle/shell/SettingsSearchEngine.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"


#include <gtest/gtest.h>

using corvalle::SettingsSearchEngine;
using corvalle::SettingsSearchItem;
using namespace std::chrono_literals;

namespace {

QList<SettingsSearchItem> catalogue() {
    return {
        {"appearance.iconSize", "Dock Size", "How large the dock icons are", {"icon scale"}, 5, "Size", {}, 0},
        {"appearance.magnification", "Magnification", "Enlarge icons under the pointer", {"zoom", "Dock Size"}, 5, {}, {}, 0},
        {"general.autoHide", "Automatically hide the dock", "Slide the dock away when not in use", {"autohide"}, 4, {}, {}, 0},
        {"general.screen", QString::fromUtf8("Écran principal"), "", {}, 4, {}, {}, 0},
        {"general.alpha", "alpha mode", "", {"Mode"}, 4, {}, {}, 0},
        {"general.beta", "Beta mode", "", {}, 4, {}, {}, 0},
        {"about.version", "Version", "The dock version", {}, 9, {}, {}, 5},
    };
}

using Hits = QList<std::pair<QString, int>>;

Hits hits(const SettingsSearchEngine& engine) {
    Hits out;
    for (const auto& r : engine.results()) out.append({r.item.id, r.score});
    return out;
}

class SettingsSearchEngineTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
};

TEST_F(SettingsSearchEngineTest, ScoresAndOrdersHitsByTheFirstRuleEachTermMeets) {
    const struct {
        const char* query;
        Hits expected;
    } cases[] = {
        // Title start 10, inside the title 6, exact joined title 30; keyword word starts 4 each.
        {"dock size", {{"appearance.iconSize", 46}, {"appearance.magnification", 8}}},
        // Blanks around and between terms do not count.
        {"  dock   size ", {{"appearance.iconSize", 46}, {"appearance.magnification", 8}}},
        // Case does not matter; the description gives 3, plus the item's priority.
        {"DOCK",
         {{"appearance.iconSize", 10}, {"about.version", 8}, {"general.autoHide", 6}, {"appearance.magnification", 4}}},
        // The second word of a title is inside it, not at its start; a keyword word start is 4.
        {"size", {{"appearance.iconSize", 6}, {"appearance.magnification", 4}}},
        {"hide", {{"general.autoHide", 6}}},
        // Inside a keyword word, not at its start, scores nothing.
        {"oom", {}},
        // Accents are not folded; case is, and composed and decomposed spellings are one.
        {"écran", {{"general.screen", 10}}},
        {"ÉCRAN", {{"general.screen", 10}}},
        {"e\u0301cran", {{"general.screen", 10}}},
        {"ecran", {}},
        // Every term must match.
        {"dock purple", {}},
        // Equal scores sort by title, case aside.
        {"mode", {{"general.alpha", 6}, {"general.beta", 6}}},
        {"alpha mode", {{"general.alpha", 46}}},
        {"version", {{"about.version", 45}}},
        {"enlarge", {{"appearance.magnification", 3}}},
    };
    SettingsSearchEngine engine(catalogue(), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        engine.setQuery(QString::fromUtf8(c.query));
        engine.performSearch();
        EXPECT_EQ(hits(engine), c.expected);
    }
}

TEST_F(SettingsSearchEngineTest, AFilterRemovesHitsAndFortyAreKept) {
    QList<SettingsSearchItem> many;
    for (int i = 0; i < 45; ++i) many.append({QString("x.%1").arg(i), QString("Item %1").arg(i, 2, 10, QChar('0')), "", {}, 1, {}, {}, i == 44 ? 10 : 0});
    SettingsSearchEngine engine(many, {}, [](const SettingsSearchItem& item) { return item.id != "x.44"; });
    engine.setQuery("item");
    engine.performSearch();
    ASSERT_EQ(engine.results().size(), 40);
    EXPECT_EQ(engine.results().front().item.id, "x.0");
    EXPECT_EQ(engine.results().back().item.id, "x.39");
}

TEST_F(SettingsSearchEngineTest, TypingIsCoalescedAndClearingIsImmediate) {
    SettingsSearchEngine engine(catalogue(), {});
    int searched = 0;
    QObject::connect(&engine, &SettingsSearchEngine::resultsChanged, [&searched] { ++searched; });
    for (const char* typed : {"d", "do", "doc", "dock", "dock "}) {
        engine.setQuery(typed);
        sim.exec().advance(100ms);
    }
    EXPECT_EQ(searched, 0);
    EXPECT_TRUE(engine.results().isEmpty());
    sim.exec().advance(29ms);
    EXPECT_EQ(searched, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(engine.results().size(), 4);

    // The same query again starts nothing.
    engine.setQuery("dock ");
    sim.exec().advance(1s);
    EXPECT_EQ(searched, 1);

    // Blanks only: the results go at once and no search follows, though the field holds a query.
    engine.setQuery(" \t ");
    EXPECT_EQ(searched, 2);
    EXPECT_TRUE(engine.results().isEmpty());
    EXPECT_TRUE(engine.hasQuery());
    sim.exec().advance(1s);
    EXPECT_EQ(searched, 2);
}

TEST_F(SettingsSearchEngineTest, AnEngineReleasedWhileASearchWaitsRunsNothing) {
    auto engine = std::make_unique<SettingsSearchEngine>(catalogue(), QList<corvalle::SettingsTab>{});
    engine->setQuery("dock");
    engine.reset();
    sim.exec().advance(1s);
    sim.exec().runUntilIdle();
}

}  // namespace
