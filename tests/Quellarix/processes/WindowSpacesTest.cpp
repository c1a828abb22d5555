#include "Platform/core/Value.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/WindowSpaces.h"

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using quellarix::ManagedDisplay;
using quellarix::ManagedSpace;
using quellarix::WindowSpaces;

namespace {

class WindowSpacesTest : public ::testing::Test {
protected:

    static platform::sim::Scenario scenario() {
        static const QByteArray json = R"({
          "format": "varomint-sim-scenario/1", "name": "spaces",
          "displays": [{"id": 1, "uuid": "D-ONE", "bounds": [0, 0, 1920, 1080], "main": true}],
          "spaces": [{"display": 1, "current": 5, "spaces": [{"id": 1, "uuid": "S-1", "type": 0}, {"id": 5, "uuid": "S-5", "type": 4}]}]
        })";
        return platform::sim::Scenario::parse(json).value_or(platform::sim::Scenario{});
    }

    platform::test::SimScope sim{scenario()};
};

TEST_F(WindowSpacesTest, ReadsTheDisplaysOfTheWindowServer) {
    const auto displays = WindowSpaces::managedDisplays();
    ASSERT_TRUE(displays.has_value());
    ASSERT_EQ(displays->size(), 1);
    const ManagedDisplay& display = displays->first();
    EXPECT_EQ(display.displayIdentifier, QStringLiteral("D-ONE"));
    EXPECT_EQ(display.currentSpaceID, 5u);
    const QList<ManagedSpace> expected{{1, "D-ONE", QStringLiteral("S-1"), 0, false},
                                       {5, "D-ONE", QStringLiteral("S-5"), 4, true}};
    EXPECT_EQ(display.spaces, expected);
    EXPECT_TRUE(display.spaces[1].isFullscreen());
}

TEST_F(WindowSpacesTest, AMissingEntryPointIsUnavailable) {
    sim.faults()
        .on(QStringLiteral("skylight.symbol"))
        .where({{QStringLiteral("name"), QStringLiteral("SLSCopyManagedDisplaySpaces")}})
        .missing();
    const auto displays = WindowSpaces::managedDisplays();
    ASSERT_FALSE(displays.has_value());
    EXPECT_EQ(displays.error().description(),
              QStringLiteral("The SkyLight operation SLSCopyManagedDisplaySpaces is unavailable"));
}

TEST(ManagedDisplayParsingTest, SkipsMalformedEntriesAndDefaultsOptionalValues) {
    const ValueMap current{{"ManagedSpaceID", 7}};
    struct Case {
        const char* name;
        Value entry;
        std::optional<ManagedDisplay> expected;
    };
    const Case cases[] = {
        {"no identifier", ValueMap{{"Current Space", current}}, std::nullopt},
        {"current space without id", ValueMap{{"Display Identifier", "A"}, {"Current Space", ValueMap{{"uuid", "x"}}}},
         std::nullopt},
        {"not a dictionary", Value("A"), std::nullopt},
        {"no space list", ValueMap{{"Display Identifier", "A"}, {"Current Space", current}},
         ManagedDisplay{"A", 7, {}}},
        {"spaces by either key, one without id dropped",
         ValueMap{{"Display Identifier", "2"},
                  {"Current Space", ValueMap{{"id64", 9}}},
                  {"Spaces", ValueList{ValueMap{{"id64", 9}, {"type", "four"}}, ValueMap{{"uuid", "lost"}},
                                       ValueMap{{"ManagedSpaceID", 3}, {"uuid", 12}, {"type", 4}}}}},
         ManagedDisplay{"2", 9, {{9, "2", std::nullopt, 0, true}, {3, "2", std::nullopt, 4, false}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowSpaces::parseManagedDisplay(c.entry), c.expected);
    }
}

}  // namespace
