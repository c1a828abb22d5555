#pragma once

namespace varomint {

// A cubic Bézier timing curve through (0, 0) and (1, 1) with two control points, as animation
// timing functions are given.
class TimingCurve {
public:
    constexpr TimingCurve(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    // The eased progress for the linear progress t in [0, 1] (clamped).
    double value(double t) const;

    static constexpr TimingCurve linear() { return {0, 0, 1, 1}; }
    static constexpr TimingCurve easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr TimingCurve easeOut() { return {0, 0, 0.58, 1}; }
    static constexpr TimingCurve easeInOut() { return {0.42, 0, 0.58, 1}; }
    // Every panel frame change and the presenting step: (0.2, 0.9), (0.3, 1.0).
    static constexpr TimingCurve panelFrame() { return {0.2, 0.9, 0.3, 1.0}; }
    // The shrinking step of a panel's exit: (0.4, 0.0), (0.8, 0.4).
    static constexpr TimingCurve panelExit() { return {0.4, 0.0, 0.8, 0.4}; }

    constexpr bool operator==(const TimingCurve&) const = default;

private:
    double x1_, y1_, x2_, y2_;
};

}  // namespace varomint
