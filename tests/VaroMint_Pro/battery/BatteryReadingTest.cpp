#include "VaroMint_Pro/systemwidgets/battery/BatteryReading.h"

#include "Platform/core/Platform.h"
#include "Platform/power/PowerSources.h"
#include "Platform/sim/SimPowerSources.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/Material.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

using namespace Qt::StringLiterals;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;

// A reading of a battery that is there.
BatteryReading reading(int level, bool charging = false, std::optional<int> toEmpty = {},
                       std::optional<int> toFull = {}) {
    return {level, charging, toEmpty, toFull, true};
}

TEST(BatteryReadingTest, TheSymbolAndColourFollowTheLevelAndCharging) {
    const ColorScheme scheme = ColorScheme::light;
    const QColor red = systemRedColor(scheme), orange = systemOrangeColor(scheme), green = systemGreenColor(scheme);
    const struct {
        int level;
        bool charging;
        const char* symbol;
        QColor color;
    } cases[] = {
        {0, false, "battery.0", red},      {9, false, "battery.0", red},    {10, false, "battery.25", red},
        {19, false, "battery.25", red},    {20, false, "battery.25", orange}, {34, false, "battery.25", orange},
        {35, false, "battery.50", orange}, {39, false, "battery.50", orange}, {40, false, "battery.50", green},
        {64, false, "battery.50", green},  {65, false, "battery.75", green},  {89, false, "battery.75", green},
        {90, false, "battery.100", green}, {100, false, "battery.100", green}, {250, false, "battery.100", green},
        {-1, false, "battery.100", red},   {5, true, "battery.0", green},     {25, true, "battery.25", green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.charging ? " charging" : ""));
        EXPECT_EQ(reading(c.level, c.charging).symbolName(), QLatin1StringView(c.symbol));
        EXPECT_EQ(reading(c.level, c.charging).levelColor(scheme), c.color);
    }
}

TEST(BatteryReadingTest, TheRelevantTimeAsTextPartsAndLabel) {
    const struct {
        const char* name;
        BatteryReading reading;
        std::optional<QString> text;
        std::optional<std::pair<QString, QString>> parts;
        QString label;
    } cases[] = {
        {"45 minutes left", reading(50, false, 45), u"45m"_s, std::pair{u"00"_s, u"45"_s}, u"remaining"_s},
        {"59 minutes", reading(50, false, 59), u"59m"_s, std::pair{u"00"_s, u"59"_s}, u"remaining"_s},
        {"an hour", reading(50, false, 60), u"1:00"_s, std::pair{u"01"_s, u"00"_s}, u"remaining"_s},
        {"61 minutes", reading(50, false, 61), u"1:01"_s, std::pair{u"01"_s, u"01"_s}, u"remaining"_s},
        {"125 minutes", reading(50, false, 125), u"2:05"_s, std::pair{u"02"_s, u"05"_s}, u"remaining"_s},
        {"ten hours", reading(50, false, 600), u"10:00"_s, std::pair{u"10"_s, u"00"_s}, u"remaining"_s},
        {"no time", reading(50), std::nullopt, std::nullopt, u"Battery"_s},
        {"a time of 0 is none", reading(50, false, 0), std::nullopt, std::nullopt, u"Battery"_s},
        {"charging counts the time to full", reading(50, true, 90, 30), u"30m"_s, std::pair{u"00"_s, u"30"_s},
         u"until full"_s},
        {"charging without a time to full", reading(50, true, 90), std::nullopt, std::nullopt, u"Charging"_s},
        {"charging, 0 to full", reading(50, true, {}, 0), std::nullopt, std::nullopt, u"Charging"_s},
        {"discharging ignores the time to full", reading(50, false, {}, 30), std::nullopt, std::nullopt,
         u"Battery"_s},
    };
    platform::test::SimScope sim;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reading.timeText(), c.text);
        EXPECT_EQ(c.reading.timeParts(), c.parts);
        EXPECT_EQ(c.reading.statusLabel(), c.label);
    }
}

// Readings taken from the simulated power sources, each starting from an earlier reading.
class BatteryRefreshTest : public ::testing::Test {
protected:
    BatteryReading refreshedFrom(const BatteryReading& earlier, ValueList sources) {
        sim.powerSources().setSources(std::move(sources));
        return earlier.refreshed(sim.platform().powerSources());
    }
    platform::test::SimScope sim;
};

TEST_F(BatteryRefreshTest, ADescriptionUpdatesWhatItHoldsAndTheTimesAlways) {
    const BatteryReading earlier = reading(57, true, 40, 50);
    const auto absent = [](BatteryReading r) {
        r.isPresent = false;
        return r;
    };
    const ValueMap full{{u"Current Capacity"_s, 42},
                        {u"Is Charging"_s, false},
                        {u"Time to Empty"_s, 95},
                        {u"Time to Full Charge"_s, 0}};
    const struct {
        const char* name;
        ValueList sources;
        BatteryReading expected;
    } cases[] = {
        {"every key", {Value(full)}, reading(42, false, 95, 0)},
        {"only the first source counts", {Value(full), Value(ValueMap{{u"Current Capacity"_s, 7}})},
         reading(42, false, 95, 0)},
        {"no level or charging flag keeps them; times become none",
         {Value(ValueMap{{u"Name"_s, u"InternalBattery-0"_s}})}, reading(57, true)},
        {"mistyped values",
         {Value(ValueMap{{u"Current Capacity"_s, u"42"_s},
                         {u"Is Charging"_s, 1},
                         {u"Time to Empty"_s, 12.5},
                         {u"Time to Full Charge"_s, true}})},
         reading(57, true)},
        {"a negative time is none", {Value(ValueMap{{u"Time to Empty"_s, -1}, {u"Time to Full Charge"_s, 30}})},
         reading(57, true, std::nullopt, 30)},
        {"an empty description keeps the level and clears the times", {Value(ValueMap{})}, reading(57, true)},
        {"a source that is no description changes nothing", {Value(u"battery"_s)}, earlier},
        {"no source is no battery, the rest kept", {}, absent(earlier)},
        {"a level beyond an int is no level", {Value(ValueMap{{u"Current Capacity"_s, qint64(1) << 40}})},
         reading(57, true)},
    };
    for (const auto& c : cases) EXPECT_EQ(refreshedFrom(earlier, c.sources), c.expected) << c.name;
}

TEST(BatteryNoSourcesTest, AComputerWithoutPowerSourcesKeepsTheInitialReadingWhichHasNoBattery) {
    platform::test::SimScope sim;
    sim.powerSources().setSources({});
    const BatteryReading initial;
    const BatteryReading read = initial.refreshed(sim.platform().powerSources());
    EXPECT_EQ(read, initial);
    EXPECT_FALSE(read.isPresent);
    EXPECT_EQ(BatteryReading::absentLabel(), u"No Battery"_s);
    EXPECT_EQ(read.symbolName(), u"battery.0"_s);
    EXPECT_EQ(read.levelColor(ColorScheme::dark), systemRedColor(ColorScheme::dark));
    EXPECT_EQ(read.timeText(), std::nullopt);
}

}  // namespace
}  // namespace varomint
