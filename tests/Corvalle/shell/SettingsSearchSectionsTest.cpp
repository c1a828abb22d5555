#include "Corvalle/shell/SettingsSearchSections.h"

#include <gtest/gtest.h>

using corvalle::SettingsSearchResult;
using corvalle::SettingsTab;

namespace {

SettingsSearchResult hit(const char* id, int tab, int score) { return {{id, id, "", {}, tab, {}, {}, 0}, score}; }

QList<std::pair<int, QStringList>> shape(const QList<corvalle::SettingsSearchSection>& sections) {
    QList<std::pair<int, QStringList>> out;
    for (const auto& s : sections) {
        QStringList ids;
        for (const auto& r : s.results) ids.append(r.item.id);
        out.append({s.tab.id, ids});
    }
    return out;
}

TEST(SettingsSearchSections, SectionsFollowTheirBestHitThenTheTabList) {
    const QList<SettingsTab> tabs = {{1, "General", "gearshape", {}, false, {}, {}},
                                     {2, "Appearance", "paintbrush", {}, false, {}, {}},
                                     {3, "About", "info.circle", {}, false, {}, {}}};
    const struct {
        const char* name;
        QList<SettingsSearchResult> results;
        QList<std::pair<int, QStringList>> expected;
    } cases[] = {
        {"the best hit's tab first, though later in the list",
         {hit("a", 3, 40), hit("b", 1, 20), hit("c", 3, 10), hit("d", 1, 6)},
         {{3, {"a", "c"}}, {1, {"b", "d"}}}},
        {"equal best scores keep the tab order", {hit("a", 2, 10), hit("b", 1, 10)}, {{1, {"b"}}, {2, {"a"}}}},
        {"hits of unknown tabs are left out", {hit("a", 7, 50), hit("b", 2, 3)}, {{2, {"b"}}}},
        {"only unknown tabs: no section", {hit("a", 7, 50)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape(corvalle::settingsSearchSections(c.results, tabs)), c.expected);
    }
}

TEST(SettingsSearchSections, TheListScrollsOnlyAboveItsMaximumHeight) {
    EXPECT_FALSE(corvalle::settingsSearchResultsScroll(440));
    EXPECT_TRUE(corvalle::settingsSearchResultsScroll(441));
}

}  // namespace
