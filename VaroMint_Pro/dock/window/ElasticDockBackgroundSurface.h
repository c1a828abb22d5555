#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

namespace varomint {

class DockBackgroundView;

// What the elastic background's surface draws. Handed to its view only when it differs, so
// that the stretch never redraws the surface.
struct ElasticDockBackgroundSurface {
    double cornerRadius = 0;
    DockBackgroundConfiguration configuration;
    ColorScheme colorScheme = ColorScheme::light;

    bool operator==(const ElasticDockBackgroundSurface&) const = default;

    void applyTo(DockBackgroundView& view) const;
};

}  // namespace varomint
