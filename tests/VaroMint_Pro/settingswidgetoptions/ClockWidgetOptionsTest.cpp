#include "WidgetOptionsFixture.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/widgets/ClockWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "fixtures/LocaleScope.h"

#include <QComboBox>
#include <QTimeZone>

#include <algorithm>

namespace settingswidgetoptions_test {
namespace {

using varomint::BuiltInWidgetSettings;
using varomint::ClockDateFormat;
using varomint::ClockSettings;
using varomint::ClockWidgetOptions;

TEST(ClockTimeZoneLabelTest, OffsetsShowMinutesOnlyFromOneMinuteOn) {
    const struct {
        const char* identifier;
        int offset;
        const char* label;
    } cases[] = {
        {"America/St_Johns", -12600, "America/St Johns (GMT-3:30)"},
        {"Asia/Kathmandu", 20700, "Asia/Kathmandu (GMT+5:45)"},
        {"Pacific/Honolulu", -36000, "Pacific/Honolulu (GMT-10)"},
        {"UTC", 0, "UTC (GMT+0)"},
        {"Atlantic/Half_Hour_Behind", -1800, "Atlantic/Half Hour Behind (GMT-0:30)"},
        {"Etc/Odd", 3630, "Etc/Odd (GMT+1)"},
        {"Etc/Just_Behind", -59, "Etc/Just Behind (GMT-0)"},
        {"Etc/Minute", 3660, "Etc/Minute (GMT+1:01)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockWidgetOptions::timeZoneLabel(QString::fromLatin1(c.identifier), c.offset),
                  QString::fromUtf8(c.label))
            << c.identifier;
}

TEST(ClockTimeZoneOptionsTest, EveryKnownZoneOnceInCharacterCodeOrderMadeOnce) {
    const auto& options = ClockWidgetOptions::timeZoneOptions();
    ASSERT_GT(options.size(), 100);
    EXPECT_EQ(&options, &ClockWidgetOptions::timeZoneOptions());
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end(),
                               [](const auto& a, const auto& b) { return a.identifier < b.identifier; }));
    EXPECT_EQ(std::adjacent_find(options.begin(), options.end(),
                                 [](const auto& a, const auto& b) { return a.identifier == b.identifier; }),
              options.end());
    const auto utc = std::find_if(options.begin(), options.end(), [](const auto& o) { return o.identifier == "UTC"; });
    ASSERT_NE(utc, options.end());
    EXPECT_EQ(utc->label, QStringLiteral("UTC (GMT+0)"));
}

// In the United States, where a new clock counts twelve hours.
class ClockWidgetOptionsTest : public WidgetOptionsTest {
protected:
    const varomint::test::LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(ClockWidgetOptionsTest, AbsentOrForeignSettingsShowTheClockDefaults) {
    for (const std::optional<BuiltInWidgetSettings>& stored :
         {std::optional<BuiltInWidgetSettings>{}, std::optional<BuiltInWidgetSettings>(varomint::WeatherSettings{})}) {
        instance.builtInSettings = stored;
        ClockWidgetOptions view(binding());
        EXPECT_FALSE(view.use24HourToggle()->toggle()->isChecked());
        EXPECT_FALSE(view.showDateToggle()->toggle()->isChecked());
        EXPECT_TRUE(view.analogFaceToggle()->toggle()->isChecked());
        EXPECT_FALSE(view.showSecondsToggle()->toggle()->isChecked());
        EXPECT_EQ(view.dateFormatPicker()->currentText(), QStringLiteral("System Default"));
        EXPECT_EQ(view.timeZonePicker()->currentText(), QStringLiteral("System Default"));
        EXPECT_TRUE(varomint::widgetoptions::isRowDimmed(*view.dateFormatRow()));
        EXPECT_EQ(writes, 0) << "showing writes nothing";
    }
}

TEST_F(ClockWidgetOptionsTest, EachToggleWritesItsFieldOverTheDefaultsAndKeepsTheInstance) {
    using Pick = corvalle::SettingsToggle* (ClockWidgetOptions::*)() const;
    const struct {
        const char* name;
        Pick toggle;
        ClockSettings expected;
    } cases[] = {
        {"24-hour", &ClockWidgetOptions::use24HourToggle, {.use24Hour = true}},
        {"date", &ClockWidgetOptions::showDateToggle, {.showDate = true}},
        {"analog face", &ClockWidgetOptions::analogFaceToggle, {.showAnalogFace = false}},
        {"seconds", &ClockWidgetOptions::showSecondsToggle, {.showSeconds = true}},
    };
    for (const auto& c : cases) {
        instance.builtInSettings = varomint::ShowDesktopSettings{};
        ClockWidgetOptions view(binding());
        (view.*c.toggle)()->toggle()->click();
        ASSERT_TRUE(instance.builtInSettings) << c.name;
        const auto* clock = instance.builtInSettings->as<ClockSettings>();
        ASSERT_NE(clock, nullptr) << c.name;
        EXPECT_EQ(*clock, c.expected) << c.name;
        EXPECT_EQ(instance.id, QStringLiteral("A1B2C3D4-0000-0000-0000-000000000001"));
        EXPECT_EQ(instance.contentScale, 0.8);
    }
}

TEST_F(ClockWidgetOptionsTest, TheDateFormatRowFollowsShowDateAndKeepsTheStoredFormat) {
    instance.builtInSettings = ClockSettings{.showDate = true, .dateFormat = ClockDateFormat::dayMonth};
    ClockWidgetOptions view(binding());
    EXPECT_FALSE(varomint::widgetoptions::isRowDimmed(*view.dateFormatRow()));
    EXPECT_EQ(view.dateFormatPicker()->currentText(), QStringLiteral("DD/MM"));

    view.showDateToggle()->toggle()->click();
    EXPECT_TRUE(varomint::widgetoptions::isRowDimmed(*view.dateFormatRow()));
    EXPECT_EQ(instance.builtInSettings->as<ClockSettings>()->dateFormat, ClockDateFormat::dayMonth);
}

TEST_F(ClockWidgetOptionsTest, PickersStoreTheChosenFormatAndZone) {
    instance.builtInSettings = ClockSettings{.timezoneIdentifier = QStringLiteral("Asia/Tokyo"), .showDate = true};
    ClockWidgetOptions view(binding());
    EXPECT_EQ(view.timeZonePicker()->currentData().toString(), QStringLiteral("Asia/Tokyo"));

    emit view.dateFormatPicker()->activated(1);
    EXPECT_EQ(instance.builtInSettings->as<ClockSettings>()->dateFormat, ClockDateFormat::monthDay);

    const int utc = view.timeZonePicker()->findData(QStringLiteral("UTC"));
    ASSERT_GT(utc, 1);
    emit view.timeZonePicker()->activated(utc);
    EXPECT_EQ(instance.builtInSettings->as<ClockSettings>()->timezoneIdentifier, QStringLiteral("UTC"));

    emit view.timeZonePicker()->activated(0);
    const ClockSettings stored = *instance.builtInSettings->as<ClockSettings>();
    EXPECT_EQ(stored.timezoneIdentifier, QString()) << "System Default is the empty identifier";
    EXPECT_EQ(stored.dateFormat, ClockDateFormat::monthDay);
    EXPECT_TRUE(stored.showDate);
}

TEST_F(ClockWidgetOptionsTest, LooksRightLightAndDark) {
    instance.builtInSettings = ClockSettings{};
    ClockWidgetOptions light(binding());
    const QImage l = picture(light, false, QStringLiteral("clock-options"));
    ClockWidgetOptions dark(binding());
    const QImage d = picture(dark, true, QStringLiteral("clock-options"));
    EXPECT_GT(meanLightness(l), meanLightness(d) + 0.3);
}

}  // namespace
}  // namespace settingswidgetoptions_test
