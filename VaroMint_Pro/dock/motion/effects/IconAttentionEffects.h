#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The launch bounce and the wiggle of one hosted dock icon, as additive animations over the
// icon's magnification transform: values that depend only on the time since each started, so
// the same frame draws the same picture whatever the frame rate. The bounce hops away from the
// screen edge while the application launches (its reflection hops the other way), settles when
// the launch ends and the icon then wiggles about one corner; a change of the wiggle trigger
// wiggles it too. Everything runs at the global animation speed, and nothing runs from 3.99
// up. Frames come from the platform's main queue (virtual time in tests). [main]
class IconAttentionEffects {
public:
    static constexpr double kBounceHalfCycle = 0.3;
    static constexpr double kBounceRepeats = 53.333332;
    static constexpr double kSettle = 0.26;
    static constexpr double kWiggleRise = 0.16;
    static constexpr double kWiggleDegrees = 5;

    // What the additive animations add now.
    struct Sample {
        double bounce = 0;            // along the bounce axis (y for a horizontal dock, else x)
        double reflectionBounce = 0;  // the reflected copy, along the same axis
        double rotation = 0;          // radians, about the anchor
        QPointF wiggleShift;          // turns that rotation into one about the pivot corner
        bool horizontal = true;       // the bounce axis: that of the dock the effect started on
        bool operator==(const Sample&) const = default;
    };

    explicit IconAttentionEffects(platform::Platform& platform);
    IconAttentionEffects();
    ~IconAttentionEffects();

    QSizeF bounds;
    QPointF anchorPoint{0, 0};
    bool hasReflection = false;
    // The global animation speed, read at each start; the setting when none.
    std::function<double()> animationSpeed;
    // Called on every frame while something runs, and when something starts or stops.
    std::function<void()> onChanged;

    // What the icon's host passes on every update: bouncing while the amplitude is positive,
    // and its wiggle trigger.
    void feed(double launchBounceAmplitude, int wiggleTrigger, DockPosition position) {
        setLaunchBounce(launchBounceAmplitude > 0, position, launchBounceAmplitude);
        updateWiggleTrigger(wiggleTrigger, position);
    }
    void setLaunchBounce(bool active, DockPosition position, double amplitude);
    void updateWiggleTrigger(int trigger, DockPosition position);
    void wiggle(DockPosition position, double delay);

    bool launchBounceActive() const { return launchBounceActive_; }
    bool hasBounceAnimation() const { return bounce_.has_value(); }
    bool hasWiggleAnimation() const { return wiggle_.has_value(); }
    Sample sample() const;
    // The additive transform of `sample` for a layer of `bounds`, applied in the layer's
    // coordinates about its anchor after the layer's own transform (row vectors: the layer's
    // transform, then this).
    QTransform additiveTransform() const { return additiveTransform(sample()); }
    static QTransform additiveTransform(const Sample& sample);

    static double launchBounceOffset(DockPosition position, double amplitude);
    static double reflectionBounceOffset(DockPosition position, double amplitude, bool geometryFlipped = true);
    // The pivot corner in unit coordinates, the angle and the compensating shift of a wiggle.
    static QPointF wigglePivot(DockPosition position);
    static double wiggleAngle(DockPosition position);
    static QPointF wiggleShift(QSizeF bounds, QPointF anchorPoint, DockPosition position);

private:
    // A basic animation of one value: from, to, begin (uptime), duration in seconds of its own
    // time, the time scale, autoreverse and repeats.
    struct Basic {
        double from = 0, to = 0, begin = 0, duration = 0, speed = 1, repeats = 1;
        bool autoreverses = false;
        TimingCurve curve = TimingCurve::linear();
        double end() const { return begin + duration * (autoreverses ? 2 : 1) * repeats / speed; }
        double valueAt(double now) const;
    };
    struct Bounce {
        Basic icon;
        std::optional<Basic> reflection;
    };
    struct Wiggle {
        double angle = 0;
        QPointF shift;
        double begin = 0, speed = 1, settle = 0;
        double end() const { return begin + (kWiggleRise + settle) / speed; }
        double fraction(double now) const;  // of the full values, 0 outside the group
    };

    double now() const;
    double speed() const;
    double residualAt(double now) const;
    void run();
    void tick();

    platform::Platform& platform_;
    // The edge of the last start: the hops move across it, away from the screen edge.
    DockPosition position_ = DockPosition::bottom;
    bool launchBounceActive_ = false;
    std::optional<int> lastWiggleTrigger_;
    std::optional<Bounce> bounce_;
    std::optional<Wiggle> wiggle_;
    Animation frames_;
};

}  // namespace varomint
