#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>

namespace varomint {

// The feedback of a tile held down under the pointer: it shrinks slightly and darkens, on a
// quick, lightly bouncing spring at the global animation speed. [main]
class DockPressEffect : public QObject {
    Q_OBJECT

public:
    static constexpr double kPressedScale = 0.92;
    static constexpr double kPressedBrightness = -0.03;
    static constexpr SpringCurve kSpring{0.15, 0.6};

    struct Look {
        double scale = 1;
        double brightness = 0;  // added to each colour component
        bool operator==(const Look&) const = default;
    };

    // At press progress p (0 released, 1 pressed; the spring passes a little beyond).
    static Look lookAt(double p);

    explicit DockPressEffect(QObject* parent = nullptr);

    void setPressed(bool isPressed);
    bool isPressed() const { return pressed_; }
    double progress() const { return progress_.value(); }
    Look look() const { return lookAt(progress()); }
    bool isAnimating() const { return progress_.isAnimating(); }

signals:
    void lookChanged();

private:
    bool pressed_ = false;
    AnimatedValue progress_;
};

}  // namespace varomint
