#pragma once

#include <optional>

class QWidget;

namespace varomint {

// How sharp a magnified tile's content is drawn: the content is rendered ahead at the largest
// scale the tile reaches, so enlarging it by the layer transform does not blur it.
struct ContentsScaleBoost {
    // Pixels per point for a tile boosted by `boost` in a window of `backingScale` (none without
    // a window, which counts as a 2x display).
    static double boostScale(double boost, std::optional<double> backingScale);
    // Whether a rendering at `current` pixels per point must be redone for `target`.
    static bool needsRescale(double current, double target);
    // The display scale a boosted tile's content is built for: the boost rounded up to a whole
    // factor of `displayScale`, at most 3x (or the display's own scale above that); `displayScale`
    // itself for a boost of 1.001 or less.
    static double boostedDisplayScale(double boost, double displayScale);
    // Whether a boost enlarges the rendering at all.
    static bool isBoosted(double boost) { return boost > kThreshold; }

    // Hands `scale` to every view under `root` that renders its own pictures, the first such view
    // on each branch (its own subviews are its business).
    static void applyToViews(QWidget* root, double scale);
    // Tells the views under `root` that keep their own rendering density that magnified drawing
    // starts (`active`, at `scale`) or ends.
    static void applyRenderDensity(QWidget* root, bool active, double scale);

    static constexpr double kThreshold = 1.001;
};

}  // namespace varomint
