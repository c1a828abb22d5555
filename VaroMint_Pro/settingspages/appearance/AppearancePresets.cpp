#include "VaroMint_Pro/settingspages/appearance/AppearancePresets.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <cmath>

namespace varomint {

namespace {

namespace K = SettingsKeys;

constexpr double kNear = 0.6;
constexpr double kNoBorder = 0.02;
constexpr double kBorderOpacityNear = 0.08;

// False for NaN on either side.
bool within(double value, double target, double tolerance) { return std::fabs(value - target) <= tolerance; }
bool near(double value, double target) { return within(value, target, kNear); }

}  // namespace

std::optional<SpacingPresetValues> presetValues(SpacingPreset preset) {
    switch (preset) {
    case SpacingPreset::compact: return SpacingPresetValues{2, 2, 2, 5};
    case SpacingPreset::cozy: return SpacingPresetValues{4, 4, 4, 8};
    case SpacingPreset::roomy: return SpacingPresetValues{8, 10, 8, 11};
    case SpacingPreset::custom: break;
    }
    return std::nullopt;
}

std::optional<RadiusPresetValues> presetValues(RadiusPreset preset) {
    switch (preset) {
    case RadiusPreset::sharp: return RadiusPresetValues{8, 0};
    case RadiusPreset::rounded: return RadiusPresetValues{14, 0};
    case RadiusPreset::round: return RadiusPresetValues{28, 6};
    case RadiusPreset::custom: break;
    }
    return std::nullopt;
}

std::optional<BorderPresetValues> presetValues(BorderPreset preset) {
    switch (preset) {
    case BorderPreset::none: return BorderPresetValues{0, 0};
    case BorderPreset::thin: return BorderPresetValues{0.5, 1};
    case BorderPreset::heavy: return BorderPresetValues{0.85, 2.5};
    case BorderPreset::custom: break;
    }
    return std::nullopt;
}

SpacingPreset recognizeSpacingPreset(double iconSpacing, double dockEdgePadding, double widgetGap) {
    for (SpacingPreset preset : {SpacingPreset::compact, SpacingPreset::cozy, SpacingPreset::roomy}) {
        const SpacingPresetValues v = *presetValues(preset);
        if (near(iconSpacing, v.iconSpacing) && near(dockEdgePadding, v.dockEdgePadding) && near(widgetGap, v.widgetGap))
            return preset;
    }
    return SpacingPreset::custom;
}

RadiusPreset recognizeRadiusPreset(double dockBackgroundRadius, double cardCornerRadiusExtra) {
    for (RadiusPreset preset : {RadiusPreset::sharp, RadiusPreset::rounded, RadiusPreset::round}) {
        const RadiusPresetValues v = *presetValues(preset);
        if (near(dockBackgroundRadius, v.dockBackgroundRadius) && near(cardCornerRadiusExtra, v.cardCornerRadiusExtra))
            return preset;
    }
    return RadiusPreset::custom;
}

BorderPreset recognizeBorderPreset(double borderOpacity, double borderWidth) {
    if (borderOpacity <= kNoBorder || borderWidth <= kNoBorder) return BorderPreset::none;
    for (BorderPreset preset : {BorderPreset::thin, BorderPreset::heavy}) {
        const BorderPresetValues v = *presetValues(preset);
        if (within(borderOpacity, v.borderOpacity, kBorderOpacityNear) && near(borderWidth, v.borderWidth)) return preset;
    }
    return BorderPreset::custom;
}

SpacingPreset storedSpacingPreset(const Defaults& d) {
    return recognizeSpacingPreset(d.get(K::iconSpacing()), d.get(K::dockEdgePadding()), d.get(K::widgetGap()));
}

RadiusPreset storedRadiusPreset(const Defaults& d) {
    return recognizeRadiusPreset(d.get(K::dockBackgroundRadius()), d.get(K::cardCornerRadiusExtra()));
}

BorderPreset storedBorderPreset(const Defaults& d) {
    return recognizeBorderPreset(d.get(K::dockBackgroundBorderOpacity()), d.get(K::dockBackgroundBorderWidth()));
}

void applyPreset(const Defaults& d, SpacingPreset preset) {
    const std::optional<SpacingPresetValues> v = presetValues(preset);
    if (!v) return;
    d.set(K::iconSpacing(), v->iconSpacing);
    d.set(K::dockEdgePadding(), v->dockEdgePadding);
    d.set(K::widgetGap(), v->widgetGap);
    d.set(K::panelSpacing(), v->panelSpacing);
}

void applyPreset(const Defaults& d, RadiusPreset preset) {
    const std::optional<RadiusPresetValues> v = presetValues(preset);
    if (!v) return;
    d.set(K::dockBackgroundRadius(), v->dockBackgroundRadius);
    d.set(K::cardCornerRadiusExtra(), v->cardCornerRadiusExtra);
}

void applyPreset(const Defaults& d, BorderPreset preset) {
    const std::optional<BorderPresetValues> v = presetValues(preset);
    if (!v) return;
    d.set(K::dockBackgroundBorderOpacity(), v->borderOpacity);
    d.set(K::dockBackgroundBorderWidth(), v->borderWidth);
}

}  // namespace varomint
