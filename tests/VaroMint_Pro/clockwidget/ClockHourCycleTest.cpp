// A new clock takes its hour cycle from the locale, as the calendar's times do; a clock's own
// setting, once stored, stays.

#include "VaroMint_Pro/dockmodel/ClockSettings.h"
#include "VaroMint_Pro/ui/LocaleTimeFormat.h"

#include "Platform/core/Value.h"

#include "fixtures/LocaleScope.h"

#include <gtest/gtest.h>

namespace {

using varomint::ClockSettings;
using varomint::test::LocaleScope;

TEST(ClockHourCycle, ANewClockCountsTheHoursAsTheLocaleDoes) {
    const struct {
        const char* locale;
        bool use24Hour;
    } cases[] = {
        {"C", true},       // LANG=C.UTF-8
        {"en_US", false},  {"en_GB", true}, {"de_DE", true}, {"ja_JP", true},
        {"ko_KR", false},  // the period before the hour
        {"fr_CA", true},   // a quoted "h" is no period
        {"hi_IN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(varomint::localeUses24HourTime(), c.use24Hour);
        EXPECT_EQ(ClockSettings{}.use24Hour, c.use24Hour);
        // Stored settings without the field are a new clock's; a stored choice is kept.
        const auto bare = ClockSettings::decode(platform::ValueMap{});
        ASSERT_TRUE(bare);
        EXPECT_EQ(bare->use24Hour, c.use24Hour);
        for (const bool stored : {false, true}) {
            const auto chosen = ClockSettings::decode(platform::ValueMap{{QStringLiteral("use24Hour"), stored}});
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->use24Hour, stored);
        }
    }
}

}  // namespace
