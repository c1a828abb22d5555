#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>

namespace varomint {

// Lifts a tile: larger, with a soft drop shadow below it. Rising springs firmer than settling;
// both at the global animation speed. A tile made raised is drawn raised at once. [main]
class RaisedIconModifier : public QObject {
    Q_OBJECT

public:
    static constexpr double kRaisedScale = 1.15;
    static constexpr double kShadowOpacity = 0.3;  // black
    static constexpr double kShadowRadius = 12;
    static constexpr double kShadowOffsetY = 8;  // downwards

    struct Look {
        double scale = 1;
        double shadowOpacity = 0;
        double shadowRadius = 0;
        double shadowOffsetY = 0;
        bool operator==(const Look&) const = default;
    };

    // Mass 1, stiffness 500, damping 25; and mass 1, stiffness 400, damping 30.
    static SpringCurve risingSpring();
    static SpringCurve settlingSpring();
    // The look at raise progress p (0 flat, 1 raised; the springs pass a little beyond).
    static Look lookAt(double p);

    explicit RaisedIconModifier(bool isRaised, QObject* parent = nullptr);

    void setRaised(bool isRaised);
    bool isRaised() const { return raised_; }
    double progress() const { return progress_.value(); }
    Look look() const { return lookAt(progress()); }
    bool isAnimating() const { return progress_.isAnimating(); }

signals:
    void lookChanged();

private:
    bool raised_;
    AnimatedValue progress_;
};

}  // namespace varomint
