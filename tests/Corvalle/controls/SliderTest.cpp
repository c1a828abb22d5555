#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsSlider.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderRules.h"
#include "Corvalle/controls/SliderValueText.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QLocale>
#include <QSlider>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

TEST(SliderValueFormat, FillsTheOneFloatingConversionWithoutLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.0fpt", 42.4, "42pt"},
        {"%.2f", 0.5, "0.50"},
        {"%.1f%%", 12.34, "12.3%"},
        {"%.1fs", 1.25, "1.2s"},
        {"x%5.1f", 3, "x  3.0"},
        {"%.0f / %.0f", 7, "7 / %.0f"},  // a second conversion is never filled
        {"%d items", 3, "%d items"},     // nor one that is not a floating one
        {"%s", 1, "%s"},
        {"plain", 1, "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSliderValue(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text)) << c.format;
    QLocale::setDefault(previous);
}

TEST(SliderNeverZero, ReplacesAnExactZeroWithAValueInsideTheRange) {
    const struct {
        double value;
        SliderRange range;
        double step;
        std::optional<double> replacement;
    } cases[] = {
        {0, {0, 200}, 1, 1.0},
        {0, {0.5, 3}, 0.1, 0.5},
        {0, {-10, 10}, 1, 1.0},
        {0, {0, 100}, 5, 1.0},        // off the step grid, as before
        {0, {0, 0.5}, 0.05, 0.05},    // 1 would lie outside the range
        {0, {0, 0.02}, 0.05, 0.02},
        {0, {-1, 0}, 0.25, -0.25},
        {0, {0, 0}, 1, std::nullopt},  // nothing else to take
        {0.0000001, {0, 200}, 1, std::nullopt},
        {-0.0, {0, 200}, 1, 1.0},
        {3, {0, 200}, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto r = neverZeroReplacement(c.value, c.range, c.step);
        EXPECT_EQ(r, c.replacement) << c.value << " in " << c.range.lower << "..." << c.range.upper;
        if (r) {
            EXPECT_NE(*r, 0);
            EXPECT_GE(*r, c.range.lower);
            EXPECT_LE(*r, c.range.upper);
        }
    }
}

TEST(SliderPositions, OfferOnlyWholeStepsFromTheLowerBound) {
    const SliderRange range{10, 31};
    EXPECT_EQ(sliderStepCount(range, 5), 4);  // 10 15 20 25 30
    EXPECT_DOUBLE_EQ(sliderValueAt(3, range, 5), 25);
    EXPECT_EQ(sliderPosition(26, range, 5), 3);
    EXPECT_EQ(sliderPosition(-100, range, 5), 0);
    EXPECT_EQ(sliderPosition(1e9, range, 5), 4);
    EXPECT_EQ(sliderStepCount(range, 0), 0);
    EXPECT_EQ(sliderStepCount({5, 1}, 1), 0);
}

class SliderCardTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(SliderCardTest, NeverZeroActsOnChangesOnlyAndKeepsTheReplacementInRange) {
    auto value = localValue<double>(0);
    SettingsCGFloatSlider card(QStringLiteral("Gap"), {}, value, {0, 0.5}, 0.05, QStringLiteral("%.2f"), true, true, std::nullopt);
    EXPECT_EQ(value->value(), 0);  // the value it came on screen with stays
    value->setValue(0.3);
    value->setValue(0);
    EXPECT_DOUBLE_EQ(value->value(), 0.05);
    EXPECT_EQ(card.valueText()->text(), QStringLiteral("0.05"));

    auto wide = localValue<double>(40);
    SettingsCGFloatSlider drag(QStringLiteral("Size"), {}, wide, {0, 200}, 1, QStringLiteral("%.0fpt"), true, true, std::nullopt);
    drag.slider()->setValue(0);  // the user drags to the lower end
    EXPECT_EQ(wide->value(), 1);
    EXPECT_EQ(drag.slider()->value(), 1);

    auto free = localValue<double>(40);
    SettingsCGFloatSlider plain(QStringLiteral("Size"), {}, free, {0, 200}, 1, QStringLiteral("%.0f"), true, false, std::nullopt);
    free->setValue(0);
    EXPECT_EQ(free->value(), 0);
}

TEST_F(SliderCardTest, ResetRestoresTheDefaultAndRefusesWhileEqual) {
    auto value = localValue<double>(10);
    SettingsSlider card(QStringLiteral("Delay"), value, {0, 20}, 0.5, QStringLiteral("%.1fs"), true, 10.0);
    ASSERT_NE(card.resetButton(), nullptr);
    EXPECT_FALSE(card.resetButton()->isEnabled());
    value->setValue(10.0001);
    EXPECT_TRUE(card.resetButton()->canReset());
    card.resetButton()->click();
    EXPECT_EQ(value->value(), 10);
    EXPECT_FALSE(card.resetButton()->canReset());

    SettingsSlider bare(QStringLiteral("Delay"), value, {0, 20}, 0.5, QStringLiteral("%.1fs"), false, std::nullopt);
    EXPECT_EQ(bare.resetButton(), nullptr);
    EXPECT_EQ(bare.valueText(), nullptr);
}

TEST_F(SliderCardTest, AResetMovesTheThumbOnTheSpringAndRollsTheDigitsOfTheNewValue) {
    using namespace std::chrono_literals;
    auto value = localValue<double>(18);
    SettingsSlider card(QStringLiteral("Delay"), value, {0, 20}, 0.5, QStringLiteral("%.1fs"), true, 2.0);
    card.show();
    card.resetButton()->click();
    EXPECT_EQ(value->value(), 2);  // the value is the default at once
    EXPECT_EQ(card.valueText()->text(), QStringLiteral("2.0s"));
    EXPECT_EQ(card.slider()->value(), 36);
    sim.exec().advance(67ms);
    EXPECT_GT(card.slider()->value(), 4);
    EXPECT_LT(card.slider()->value(), 34);
    EXPECT_GT(card.valueText()->rollProgress(), 0);
    EXPECT_LT(card.valueText()->rollProgress(), 1);
    sim.exec().advance(2s);
    EXPECT_EQ(card.slider()->value(), 4);
    EXPECT_EQ(card.valueText()->rollProgress(), 1);

    value->setValue(7);  // any other change moves the thumb at once
    EXPECT_EQ(card.slider()->value(), 14);
}

TEST(SliderValueRoll, OnlyCharactersThatChangedInTheirPlaceRoll) {
    const auto rolls = [](const char* from, const char* to) {
        QString marks;
        for (const bool r : rollingCharacters(QString::fromUtf8(from), QString::fromUtf8(to))) marks += r ? u'^' : u'.';
        return marks;
    };
    EXPECT_EQ(rolls("12.5s", "12.0s"), QStringLiteral("...^."));
    EXPECT_EQ(rolls("9pt", "10pt"), QStringLiteral("^^.."));
    EXPECT_EQ(rolls("100%", "99%"), QStringLiteral("^^."));
    EXPECT_EQ(rolls("", "4"), QStringLiteral("^"));
}

// The value's text is as wide as its widest digit in every digit's place, and never narrows
// again, so that the card does not shift as the value moves.
TEST(SliderValueWidth, FitsTheWidestDigitsAndNeverNarrows) {
    QFont font;
    font.setPixelSize(13);
    SliderValueText text(QStringLiteral("1.1s"), font);
    const QFontMetrics m(font);
    const auto widest = [&](const char* digits) { return m.horizontalAdvance(QString::fromLatin1(digits)) + 2; };
    EXPECT_EQ(text.minimumWidth(), widest("0.0s"));
    text.setValueText(QStringLiteral("12.5s"));
    EXPECT_EQ(text.minimumWidth(), widest("00.0s"));
    text.setValueText(QStringLiteral("3.1s"));
    EXPECT_EQ(text.minimumWidth(), widest("00.0s"));
}

TEST_F(SliderCardTest, WritesEveryMoveAndShowsOutsideValuesAsStored) {
    auto value = localValue<double>(250);
    SettingsCGFloatSlider card(QStringLiteral("Size"), QStringLiteral("Icon size"), value, {16, 128}, 4,
                               QStringLiteral("%.0fpt"), true, false, 64.0);
    EXPECT_EQ(card.valueText()->text(), QStringLiteral("250pt"));  // not moved back into the range
    EXPECT_EQ(card.slider()->value(), card.slider()->maximum());
    EXPECT_EQ(value->value(), 250);
    card.slider()->setValue(2);
    EXPECT_EQ(value->value(), 24);
    EXPECT_EQ(card.valueText()->text(), QStringLiteral("24pt"));
    value->setValue(40);  // a write from elsewhere moves the thumb
    EXPECT_EQ(card.slider()->value(), 6);
}

}  // namespace
}  // namespace corvalle
