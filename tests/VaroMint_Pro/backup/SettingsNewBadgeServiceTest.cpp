#include "VaroMint_Pro/settings/SettingsNewBadgeService.h"

#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <QSet>

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueList;
using varomint::SettingsNewBadgeService;

namespace {

class SettingsNewBadgeServiceTest : public ::testing::Test {
protected:
    SettingsNewBadgeServiceTest() : sim(platform::sim::Scenario{}) {}

    void store(const char* key, const QStringList& ids) {
        ValueList list;
        for (const QString& id : ids) list.push_back(id);
        sim.platform().defaults().standard().set(key, list);
    }
    QSet<QString> stored(const char* key) {
        QSet<QString> ids;
        for (const Value& v : sim.platform().defaults().standard().object(key).list()) ids.insert(v.toString().value_or(""));
        return ids;
    }
    QSet<QString> known() { return stored("knownSettingsSearchIDs"); }
    QSet<QString> seen() { return stored("seenNewSettingIDs"); }

    const QStringList before{"general.hideInFullscreen", "dock.iconSize"};
    // An update adds three settings, listed between the old ones.
    const QStringList after{"general.hideInFullscreen", "dock.magnification", "previews.delay", "dock.iconSize",
                            "widgets.stackStyle"};

    platform::test::SimScope sim;
};

TEST_F(SettingsNewBadgeServiceTest, AFreshInstallationShowsNoDotsAndKnowsEverything) {
    const SettingsNewBadgeService service(after);
    EXPECT_TRUE(service.registry().itemIDs.isEmpty());
    service.registry().onSeen("dock.magnification");  // does nothing
    EXPECT_EQ(known(), QSet<QString>(after.cbegin(), after.cend()));
    EXPECT_TRUE(seen().isEmpty());
}

TEST_F(SettingsNewBadgeServiceTest, NewSettingsShowDotsUntilAllOfThemAreSeen) {
    store("knownSettingsSearchIDs", before);
    const SettingsNewBadgeService service(after);
    EXPECT_EQ(service.registry().itemIDs, (QStringList{"dock.magnification", "previews.delay", "widgets.stackStyle"}));

    service.registry().onSeen("dock.magnification");
    service.registry().onSeen("previews.delay");
    EXPECT_EQ(seen(), (QSet<QString>{"dock.magnification", "previews.delay"}));
    EXPECT_EQ(known(), QSet<QString>(before.cbegin(), before.cend()));

    service.registry().onSeen("widgets.stackStyle");
    EXPECT_EQ(known(), QSet<QString>(after.cbegin(), after.cend()));
    EXPECT_TRUE(seen().isEmpty());
}

TEST_F(SettingsNewBadgeServiceTest, AWindowClosedHalfwayShowsOnlyTheUnseenOnesNextTime) {
    store("knownSettingsSearchIDs", before);
    {
        const SettingsNewBadgeService first(after);
        first.registry().onSeen("dock.magnification");
        first.registry().onSeen("previews.delay");
    }
    const SettingsNewBadgeService next(after);
    EXPECT_EQ(next.registry().itemIDs, QStringList{"widgets.stackStyle"});

    next.registry().onSeen("widgets.stackStyle");
    EXPECT_EQ(known(), QSet<QString>(after.cbegin(), after.cend()));
    EXPECT_TRUE(seen().isEmpty());
}

TEST_F(SettingsNewBadgeServiceTest, StoredSetsAreReconciledWhenNothingIsLeftToShow) {
    const struct {
        const char* name;
        QStringList known;
        QStringList seen;
        QStringList catalogue;
        QSet<QString> knownAfter;
    } cases[] = {
        // Removed settings stay known and never show.
        {"removed settings", {"a", "b", "old"}, {"stale"}, {"a", "b"}, {"a", "b", "old"}},
        // Every new id was seen, but the window closed before they moved to the known set.
        {"all new ones seen", {"a"}, {"b"}, {"a", "b"}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store("knownSettingsSearchIDs", c.known);
        store("seenNewSettingIDs", c.seen);
        const SettingsNewBadgeService service(c.catalogue);
        EXPECT_TRUE(service.registry().itemIDs.isEmpty());
        EXPECT_EQ(known(), c.knownAfter);
        EXPECT_TRUE(seen().isEmpty());
    }
}

TEST_F(SettingsNewBadgeServiceTest, MarkAllSeenClearsTheOpenWindowAndKnowsTheCatalogue) {
    store("knownSettingsSearchIDs", QStringList{"general.hideInFullscreen", "removed.setting"});
    const SettingsNewBadgeService open(after);
    open.registry().onSeen("dock.magnification");
    ASSERT_FALSE(open.registry().itemIDs.isEmpty());

    int cleared = 0;
    SettingsNewBadgeService::markAllSeen(after, [&cleared] { ++cleared; });
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(known(), QSet<QString>(after.cbegin(), after.cend()));
    EXPECT_TRUE(seen().isEmpty());

    const SettingsNewBadgeService rebuilt(after);
    EXPECT_TRUE(rebuilt.registry().itemIDs.isEmpty());
}

}  // namespace
