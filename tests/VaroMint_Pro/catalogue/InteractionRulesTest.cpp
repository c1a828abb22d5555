#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"
#include "VaroMint_Pro/dock/view/HoverActivationCategory.h"
#include "VaroMint_Pro/dock/window/DockWindowThickness.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueList;
using varomint::HapticIntensity;
using varomint::HoverActivationCategory;

namespace {

TEST(HoverActivationCategory, ACategoryIsActiveExactlyWhenItsWordIsNotExcluded) {
    const QSet<QString> excluded{"trash", "widgets"};
    EXPECT_TRUE(varomint::isActiveOnHover(HoverActivationCategory::apps, excluded));
    EXPECT_TRUE(varomint::isActiveOnHover(HoverActivationCategory::folders, excluded));
    EXPECT_FALSE(varomint::isActiveOnHover(HoverActivationCategory::trash, excluded));
    EXPECT_FALSE(varomint::isActiveOnHover(HoverActivationCategory::widgets, excluded));
    EXPECT_TRUE(varomint::isActiveOnHover(HoverActivationCategory::trash, {}));
}

TEST(HoverActivationCategory, TurningTrashOffStoresTrashAloneAndOnAgainStoresTheEmptySet) {
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    const auto& key = varomint::SettingsKeys::hoverActivateExcludedCategories();

    defaults.set(key, varomint::withHoverActivation(defaults.get(key), HoverActivationCategory::trash, false));
    EXPECT_EQ(domain.persistentDomain().value("hoverActivateExcludedCategories"), Value(ValueList{"trash"}));

    defaults.set(key, varomint::withHoverActivation(defaults.get(key), HoverActivationCategory::trash, true));
    EXPECT_EQ(domain.persistentDomain().value("hoverActivateExcludedCategories"), Value(ValueList{}));
}

TEST(HapticThreshold, FeedbackPlaysOnlyAtOrAboveItsThreshold) {
    // Thresholds: level change at light, alignment at moderate or medium, generic at full.
    struct Case {
        HapticIntensity intensity;
        bool light, moderate, medium, full;
    };
    const Case cases[] = {
        {HapticIntensity::off, false, false, false, false},
        {HapticIntensity::light, true, false, false, false},
        {HapticIntensity::moderate, true, true, false, false},
        {HapticIntensity::medium, true, true, true, false},
        {HapticIntensity::full, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.intensity));
        EXPECT_EQ(varomint::hapticFeedbackPlays(c.intensity, HapticIntensity::light), c.light);
        EXPECT_EQ(varomint::hapticFeedbackPlays(c.intensity, HapticIntensity::moderate), c.moderate);
        EXPECT_EQ(varomint::hapticFeedbackPlays(c.intensity, HapticIntensity::medium), c.medium);
        EXPECT_EQ(varomint::hapticFeedbackPlays(c.intensity, HapticIntensity::full), c.full);
    }
    EXPECT_FALSE(varomint::hapticFeedbackPlays(HapticIntensity::off, HapticIntensity::off));
}

TEST(DockWindowThickness, MagnificationAndBounceReserveRoomOnlyWhileOn) {
    EXPECT_DOUBLE_EQ(varomint::reservedIconExtent(64, true, 1.6), 102.4);
    EXPECT_DOUBLE_EQ(varomint::reservedIconExtent(64, false, 1.6), 64);
    EXPECT_DOUBLE_EQ(varomint::bounceHeadroom(64, true), 9.6);
    EXPECT_DOUBLE_EQ(varomint::bounceHeadroom(64, false), 0);
}

TEST(DockWindowThickness, ReflectiveShelfThickensTheWindowByTheDocksChin) {
    struct Case {
        double iconSize;
        double extra;
    };
    // 48: 16.8 -> 17, 2.4 -> 2; 30: 10.5 -> 11 (half away from zero), 1.5 -> 2;
    // 20: 7, max(1, 2); 128: 44.8 -> 45, 6.4 -> 6; each + 6 - the dock's padding of 5.
    const Case cases[] = {{48, 20}, {30, 14}, {20, 10}, {128, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconSize);
        varomint::DockSettings settings;
        settings.appearance.iconSize = c.iconSize;
        const double plain = varomint::dockWindowThickness(settings, varomint::DockPosition::bottom);
        settings.reflectiveShelf = true;
        EXPECT_DOUBLE_EQ(varomint::dockWindowThickness(settings, varomint::DockPosition::bottom) - plain, c.extra);
    }
}

}  // namespace
