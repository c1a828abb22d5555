#pragma once

#include <optional>

namespace varomint {

class Defaults;

// The one-click shapes of the dock's geometry. Each is read back from the settings it writes, so a
// preset stays chosen only while those settings hold its values; `custom` is what no preset
// matches and is never written.
enum class SpacingPreset { compact, cozy, roomy, custom };
enum class RadiusPreset { sharp, rounded, round, custom };
enum class BorderPreset { none, thin, heavy, custom };

// In the order they are written.
struct SpacingPresetValues {
    double iconSpacing;
    double dockEdgePadding;
    double widgetGap;
    double panelSpacing;
};
struct RadiusPresetValues {
    double dockBackgroundRadius;
    double cardCornerRadiusExtra;
};
struct BorderPresetValues {
    double borderOpacity;
    double borderWidth;
};

// None for `custom`.
std::optional<SpacingPresetValues> presetValues(SpacingPreset preset);
std::optional<RadiusPresetValues> presetValues(RadiusPreset preset);
std::optional<BorderPresetValues> presetValues(BorderPreset preset);

// Panel spacing plays no part in recognising spacing; a value that is no number matches nothing.
SpacingPreset recognizeSpacingPreset(double iconSpacing, double dockEdgePadding, double widgetGap);
RadiusPreset recognizeRadiusPreset(double dockBackgroundRadius, double cardCornerRadiusExtra);
// A border too faint or too thin to see is no border, whatever the other value.
BorderPreset recognizeBorderPreset(double borderOpacity, double borderWidth);

// From the stored settings.
SpacingPreset storedSpacingPreset(const Defaults& defaults);
RadiusPreset storedRadiusPreset(const Defaults& defaults);
BorderPreset storedBorderPreset(const Defaults& defaults);

// Writes the preset's values key by key, also when it is already the chosen one; `custom` writes
// nothing.
void applyPreset(const Defaults& defaults, SpacingPreset preset);
void applyPreset(const Defaults& defaults, RadiusPreset preset);
void applyPreset(const Defaults& defaults, BorderPreset preset);

}  // namespace varomint
