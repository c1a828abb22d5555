#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/appearance/AppearancePresets.h"
#include "VaroMint_Pro/settingspages/appearance/PresetBinding.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace varomint;
namespace K = SettingsKeys;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PresetRecognitionTest, SpacingIsRecognisedWithinTheToleranceOfItsThreeTestedValues) {
    struct Case {
        double icon, edge, gap;
        SpacingPreset expected;
    };
    const Case cases[] = {
        {2, 2, 2, SpacingPreset::compact},
        {2, 2.5, 1.6, SpacingPreset::compact},
        {2, 2.7, 2, SpacingPreset::custom},
        {4, 4, 4, SpacingPreset::cozy},
        {4.4, 3.5, 4.5, SpacingPreset::cozy},
        {8, 10, 8, SpacingPreset::roomy},
        {8, 8, 8, SpacingPreset::custom},  // roomy needs an edge near 10
        {3, 2, 2, SpacingPreset::custom},
        {kNaN, 4, 4, SpacingPreset::custom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recognizeSpacingPreset(c.icon, c.edge, c.gap), c.expected) << c.icon << " " << c.edge << " " << c.gap;
}

TEST(PresetRecognitionTest, CornersNeedTheCardRoundingToo) {
    struct Case {
        double dock, card;
        RadiusPreset expected;
    };
    const Case cases[] = {
        {8, 0, RadiusPreset::sharp},   {14, 0, RadiusPreset::rounded}, {14.6, 0.6, RadiusPreset::rounded},
        {28, 6, RadiusPreset::round},  {28, 0, RadiusPreset::custom},  {14, 6, RadiusPreset::custom},
        {kNaN, 0, RadiusPreset::custom},
    };
    for (const Case& c : cases) EXPECT_EQ(recognizeRadiusPreset(c.dock, c.card), c.expected) << c.dock << " " << c.card;
}

TEST(PresetRecognitionTest, AnInvisibleBorderIsNoneAndTheOthersNeedBothValuesNear) {
    struct Case {
        double opacity, width;
        BorderPreset expected;
    };
    const Case cases[] = {
        {0.01, 3, BorderPreset::none},   {0.9, 0, BorderPreset::none},     {0.9, 0.02, BorderPreset::none},
        {0.5, 1, BorderPreset::thin},    {0.55, 1.5, BorderPreset::thin},  {0.6, 1, BorderPreset::custom},
        {0.85, 2.5, BorderPreset::heavy}, {0.85, 1, BorderPreset::custom}, {kNaN, 1, BorderPreset::custom},
        {0.5, kNaN, BorderPreset::custom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recognizeBorderPreset(c.opacity, c.width), c.expected) << c.opacity << " " << c.width;
}

class PresetApplyTest : public testing::Test {
protected:
    const Defaults& defaults() { return Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }

    platform::test::SimScope sim;
};

TEST_F(PresetApplyTest, TheDefaultsReadAsCozyRoundedAndThin) {
    EXPECT_EQ(storedSpacingPreset(defaults()), SpacingPreset::cozy);
    EXPECT_EQ(storedRadiusPreset(defaults()), RadiusPreset::rounded);
    EXPECT_EQ(storedBorderPreset(defaults()), BorderPreset::thin);
}

TEST_F(PresetApplyTest, APresetWritesExactlyItsValuesAndCustomWritesNothing) {
    struct Case {
        SpacingPreset preset;
        double icon, edge, gap, panel;
    };
    const Case cases[] = {{SpacingPreset::compact, 2, 2, 2, 5},
                          {SpacingPreset::cozy, 4, 4, 4, 8},
                          {SpacingPreset::roomy, 8, 10, 8, 11}};
    for (const Case& c : cases) {
        // Chosen again while already recognised, it still puts the exact values back.
        (void)defaults().set(K::iconSpacing(), c.icon + 0.4);
        applyPreset(defaults(), c.preset);
        EXPECT_EQ(defaults().get(K::iconSpacing()), c.icon);
        EXPECT_EQ(defaults().get(K::dockEdgePadding()), c.edge);
        EXPECT_EQ(defaults().get(K::widgetGap()), c.gap);
        EXPECT_EQ(defaults().get(K::panelSpacing()), c.panel);
        EXPECT_EQ(storedSpacingPreset(defaults()), c.preset);
    }
    applyPreset(defaults(), RadiusPreset::round);
    EXPECT_EQ(defaults().get(K::dockBackgroundRadius()), 28);
    EXPECT_EQ(defaults().get(K::cardCornerRadiusExtra()), 6);
    applyPreset(defaults(), BorderPreset::heavy);
    EXPECT_EQ(defaults().get(K::dockBackgroundBorderOpacity()), 0.85);
    EXPECT_EQ(defaults().get(K::dockBackgroundBorderWidth()), 2.5);
    // The panels' own border is not the dock's.
    EXPECT_EQ(defaults().get(K::panelBackgroundBorderWidth()), K::panelBackgroundBorderWidth().defaultValue());

    (void)defaults().set(K::iconSpacing(), 3);
    applyPreset(defaults(), SpacingPreset::custom);
    applyPreset(defaults(), RadiusPreset::custom);
    applyPreset(defaults(), BorderPreset::custom);
    EXPECT_EQ(defaults().get(K::iconSpacing()), 3);
    EXPECT_EQ(defaults().get(K::dockBackgroundRadius()), 28);
    EXPECT_EQ(defaults().get(K::dockBackgroundBorderWidth()), 2.5);
}

TEST_F(PresetApplyTest, TheBindingHearsWritesOfTheTestedKeysMadeAnywhere) {
    QObject owner;
    auto spacing = spacingPresetBinding(&owner);
    auto border = borderPresetBinding(&owner);
    QList<SpacingPreset> heard;
    QList<BorderPreset> heardBorder;
    spacing->follow([&heard](const SpacingPreset& p) { heard.append(p); });
    border->follow([&heardBorder](const BorderPreset& p) { heardBorder.append(p); });

    spacing->setValue(SpacingPreset::compact);
    settle();
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.last(), SpacingPreset::compact);
    EXPECT_EQ(spacing->value(), SpacingPreset::compact);

    // Keys it is not recognised from keep the preset.
    heard.clear();
    (void)defaults().set(K::panelSpacing(), 13);
    (void)defaults().set(K::iconRowOuterPadding(), 30);
    settle();
    EXPECT_EQ(spacing->value(), SpacingPreset::compact);

    (void)defaults().set(K::iconSpacing(), 3);
    settle();
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.last(), SpacingPreset::custom);

    // "None", then the opacity dragged up: still none while the thickness stays at 0.
    border->setValue(BorderPreset::none);
    (void)defaults().set(K::dockBackgroundBorderOpacity(), 0.7);
    settle();
    ASSERT_FALSE(heardBorder.isEmpty());
    EXPECT_EQ(heardBorder.last(), BorderPreset::none);
    (void)defaults().set(K::dockBackgroundBorderWidth(), 1);
    settle();
    EXPECT_EQ(heardBorder.last(), BorderPreset::custom);
}

}  // namespace
