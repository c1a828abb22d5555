#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/folders/FolderViewStyleChoice.h"
#include "VaroMint_Pro/previews/PointerCentring.h"
#include "VaroMint_Pro/previews/PreviewCaptureSettings.h"
#include "VaroMint_Pro/previews/PreviewExclusion.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/system/VolumeScrollChange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using varomint::FolderViewStyle;

namespace {

TEST(AnimationSpeed, SkipsAtTheTopSpeedScalesOtherwiseAndLeavesOneUnchanged) {
    struct Case {
        double speed;
        std::optional<double> duration;  // for an animation built to last 0.35
    };
    const Case cases[] = {
        {4.0, std::nullopt},  // the slider's maximum
        {3.99, std::nullopt},
        {3.5, 0.1},
        {2.0, 0.175},
        {1.5, 0.35 / 1.5},
        {1.0, 0.35},
        {0.5, 0.35},  // below the slider: as built, never slower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        const std::optional<double> scaled = varomint::scaledAnimationDuration(0.35, c.speed);
        ASSERT_EQ(scaled.has_value(), c.duration.has_value());
        if (scaled) {
            EXPECT_DOUBLE_EQ(*scaled, *c.duration);
        }
        EXPECT_EQ(varomint::skipsAnimation(c.speed), !c.duration.has_value());
    }
}

TEST(AnimationSpeed, ASpeedThatIsNoPositiveNumberRunsTheAnimationAsBuilt) {
    for (const double speed : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(varomint::scaledAnimationDuration(0.35, speed), 0.35);
    }
    EXPECT_EQ(varomint::scaledAnimationDuration(0.35, std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(FolderViewStyleChoice, AnOverrideWinsUntilItIsRemoved) {
    QMap<QString, FolderViewStyle> overrides{{"/Users/ada/Projects", FolderViewStyle::accordion}};
    const std::optional<QString> projects = QStringLiteral("/Users/ada/Projects");
    EXPECT_EQ(varomint::effectiveFolderViewStyle(projects, overrides, FolderViewStyle::list), FolderViewStyle::accordion);
    EXPECT_EQ(varomint::effectiveFolderViewStyle(projects, overrides, FolderViewStyle::grid), FolderViewStyle::accordion);
    EXPECT_EQ(varomint::effectiveFolderViewStyle(QStringLiteral("/Users/ada/Music"), overrides, FolderViewStyle::grid),
              FolderViewStyle::grid);
    EXPECT_EQ(varomint::effectiveFolderViewStyle(std::nullopt, overrides, FolderViewStyle::grid), FolderViewStyle::grid);

    overrides.remove(*projects);
    EXPECT_EQ(varomint::effectiveFolderViewStyle(projects, overrides, FolderViewStyle::grid), FolderViewStyle::grid);
}

TEST(FolderViewStyleChoice, GridPanelWidthFollowsTheIconSize) {
    EXPECT_DOUBLE_EQ(varomint::folderFanOutPanelWidth(FolderViewStyle::grid, 40), 572);
    EXPECT_DOUBLE_EQ(varomint::folderFanOutPanelWidth(FolderViewStyle::grid, 64), 764);
    EXPECT_DOUBLE_EQ(varomint::folderFanOutPanelWidth(FolderViewStyle::list, 64), 360);
    EXPECT_DOUBLE_EQ(varomint::folderFanOutPanelWidth(FolderViewStyle::accordion, 40), 360);
}

TEST(VolumeScrollChange, PreciseDeltasScaleAndOthersStepInTheirDirection) {
    struct Case {
        double sensitivity, delta;
        bool precise;
        std::optional<double> change;
    };
    const Case cases[] = {
        {1.0, 4.0, true, 0.02},
        {2.0, -3.0, true, -0.03},
        {1.0, 0.1, true, std::nullopt},  // 0.0005: too small
        {1.0, 0.3, true, 0.0015},
        {1.0, 1.0, false, 0.03},
        {0.5, -1.0, false, -0.015},
        {1.0, 0.0, false, -0.03},  // a zero delta counts as downward
        {0.25, 5.0, false, 0.0075},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sensitivity << " " << c.delta << " " << c.precise);
        const std::optional<double> change = varomint::volumeScrollChange(c.sensitivity, c.delta, c.precise);
        ASSERT_EQ(change.has_value(), c.change.has_value());
        if (change) {
            EXPECT_DOUBLE_EQ(*change, *c.change);
        }
    }
}

TEST(PreviewCaptureSettings, ImageScaleGivesAWholeDivisorOfAtLeastOne) {
    struct Case {
        double scale;
        int divisor;
    };
    const Case cases[] = {
        {1.0, 1}, {1.5, 1}, {1.99, 1}, {2.0, 2}, {2.9, 2}, {4.0, 4}, {0.0, 1}, {-3.0, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1},
        {1e300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(varomint::PreviewCaptureSettings::divisorFromScale(c.scale), c.divisor);
    }
}

TEST(PreviewCaptureSettings, ReadsTheThreeCaptureKeys) {
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    EXPECT_EQ(varomint::PreviewCaptureSettings::read(defaults),
              (varomint::PreviewCaptureSettings{30.0, varomint::WindowCaptureQuality::nominal, 1}));

    domain.set("windowPreviewCacheDuration", 45.0);
    domain.set("windowImageCaptureQuality", "best");
    domain.set("windowPreviewImageScale", 2.9);
    EXPECT_EQ(varomint::PreviewCaptureSettings::read(defaults),
              (varomint::PreviewCaptureSettings{45.0, varomint::WindowCaptureQuality::best, 2}));
}

TEST(PointerCentring, MovesToTheCentreOnlyForAWindowOnAnotherDisplay) {
    constexpr std::uint32_t kMain = 1;
    constexpr std::uint32_t kSide = 2;
    // The main display spans x 0-1440; the side display lies to its right.
    const auto displayContaining = [](const QRectF& frame) -> std::optional<std::uint32_t> {
        if (frame.left() >= 1440) return kSide;
        if (frame.left() >= 0) return kMain;
        return std::nullopt;
    };
    const varomint::PointerCentringInput onMain{QPointF(100, 80), QSizeF(800, 600), displayContaining, kMain};
    const varomint::PointerCentringInput onSide{QPointF(1500, 40), QSizeF(600, 400), displayContaining, kMain};
    const varomint::PointerCentringInput offScreen{QPointF(-900, 40), QSizeF(600, 400), displayContaining, kMain};

    EXPECT_EQ(varomint::pointerCentringTarget(true, onMain), std::nullopt);
    EXPECT_EQ(varomint::pointerCentringTarget(true, onSide), QPointF(1800, 240));
    EXPECT_EQ(varomint::pointerCentringTarget(true, offScreen), QPointF(-600, 240));
    EXPECT_EQ(varomint::pointerCentringTarget(false, onSide), std::nullopt);
}

TEST(PointerCentring, AnUnreadableOrEmptyFrameLeavesThePointer) {
    const auto anywhere = [](const QRectF&) -> std::optional<std::uint32_t> { return 2; };
    const varomint::PointerCentringInput cases[] = {
        {std::nullopt, QSizeF(600, 400), anywhere, 1},
        {QPointF(10, 10), std::nullopt, anywhere, 1},
        {QPointF(10, 10), QSizeF(0, 400), anywhere, 1},
        {QPointF(10, 10), QSizeF(600, -1), anywhere, 1},
    };
    for (const varomint::PointerCentringInput& input : cases)
        EXPECT_EQ(varomint::pointerCentringTarget(true, input), std::nullopt);
}

TEST(PreviewExclusion, OnlyAListedBundleIdentifierIsExcluded) {
    const QSet<QString> excluded{"com.apple.Music"};
    EXPECT_TRUE(varomint::isExcludedFromPreviews(QStringLiteral("com.apple.Music"), excluded));
    EXPECT_FALSE(varomint::isExcludedFromPreviews(QStringLiteral("com.apple.Safari"), excluded));
    EXPECT_FALSE(varomint::isExcludedFromPreviews(std::nullopt, excluded));
}

}  // namespace
