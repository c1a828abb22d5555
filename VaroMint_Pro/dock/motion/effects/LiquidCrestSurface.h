#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"
#include "VaroMint_Pro/dock/motion/effects/CrestMotionModel.h"
#include "VaroMint_Pro/dock/motion/effects/LiquidCrestBarShape.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace varomint {

class DockMagnificationState;
struct DockBackgroundLook;

// The liquid crest dock bar as drawn: a surface larger than the dock (overhanging both ends and
// the inner side) holding the crest bar, which bulges toward the pointer or the nearest
// magnified icon, stretches its ends with the dock's elastic growth and glows near the crest in
// that icon's tint. The crest's centre and height glide a fixed fraction per evaluation.
struct LiquidCrestSurface {
    struct Metrics {
        double maxSwell = 0;
        double crossHeadroom = 0;
        double lateralPad = 0;
        double crestHalfWidth = 0;
        double rippleWavelength = 0;
        QSizeF surfaceSize;
        bool operator==(const Metrics&) const = default;
    };
    struct Step {
        double center = 0;
        double engagement = 0;
        bool operator==(const Step&) const = default;
    };

    static constexpr double kCenterFraction = 0.35;
    static constexpr double kEngagementFraction = 0.18;
    // Below this the glow is not drawn.
    static constexpr double kGlowThreshold = 0.02;

    // For a dock of `dockSize` at `position`.
    static Metrics metrics(const DockMagnificationConfig& config, DockPosition position, QSizeF dockSize);
    // The surface's rectangle around a dock `dockRect`, overhanging it away from the screen edge.
    static QRectF surfaceRect(const QRectF& dockRect, DockPosition position, const Metrics& metrics);

    // One evaluation's crest centre and engagement; updates `motion`. `viewport` is the
    // coordinator's viewport and `surfaceGlobal` the surface's frame in the same space.
    static Step step(CrestMotionModel& motion, const DockMagnificationState& state, const DockMagnificationConfig& config,
                     DockPosition position, const Metrics& metrics, const QRectF& viewport, const QRectF& surfaceGlobal);
    static LiquidCrestBarShape shape(const Step& step, const DockMagnificationState& state, double cornerRadius,
                                     DockPosition position, const Metrics& metrics);

    // Draws the bar into `surface` (the surface's rectangle): the background's fill in the bar's
    // shape, its rim, and the glow in `tint` while engaged. Nothing without glass.
    static void paint(QPainter& painter, const QRectF& surface, const LiquidCrestBarShape& shape, double engagement,
                      const DockBackgroundLook& look, const std::optional<QColor>& tint);
};

}  // namespace varomint
