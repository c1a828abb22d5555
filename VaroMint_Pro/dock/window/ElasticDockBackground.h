#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/window/ElasticDockBackgroundSurface.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class BackgroundImageOverlay;
class DockBackgroundView;
class LiquidGlass;
class MagnificationCoordinator;

// The floating dock's background: the configured dock surface with the profile's image over
// it, within one continuous rounded rectangle, hosted so that the magnification stretches it
// along the dock axis as a layer, without drawing it again. It is the stretch host itself, so
// its stretched ends are drawn into the room its parent leaves around it. Takes no pointer
// events. [main]
class ElasticDockBackground : public ElasticStretchLayerHost {
    Q_OBJECT

public:
    ElasticDockBackground(DockPosition position, MagnificationCoordinator* magnificationCoordinator,
                          ElasticDockBackgroundSurface surface, std::optional<QString> backgroundImagePath,
                          double backgroundImageOpacity, double backgroundImageScale, QWidget* parent = nullptr);

    // Redraws only when the value differs from the one drawn.
    void setSurface(const ElasticDockBackgroundSurface& surface);
    const ElasticDockBackgroundSurface& surface() const { return surface_; }
    void setBackgroundImage(std::optional<QString> path, double opacity, double scale);
    // The system's glass the surface is drawn with; see DockBackgroundView.
    void setLiquidGlass(LiquidGlass& glass);

    ElasticStretchLayerHost& host() { return *this; }
    BackgroundImageOverlay& image() const { return *image_; }

private:
    ElasticDockBackgroundSurface surface_;
    DockBackgroundView* surfaceView_;
    BackgroundImageOverlay* image_;
};

}  // namespace varomint
