#pragma once

namespace varomint {

// A critically or under-damped spring moving from 0 to 1, described as animations give it:
// a response (the period of the undamped spring, in seconds) and a damping fraction (1 is
// critical, below 1 overshoots).
class SpringCurve {
public:
    constexpr SpringCurve(double response, double dampingFraction) : response_(response), damping_(dampingFraction) {}
    // The same spring given by its physics (initial velocity 0): response 2 pi sqrt(m / k),
    // damping fraction c / (2 sqrt(k m)).
    static SpringCurve physical(double mass, double stiffness, double damping);

    // The position after `seconds`.
    double value(double seconds) const;
    // When the spring stays within 0.001 of its target.
    double settlingTime() const;

    double response() const { return response_; }
    double dampingFraction() const { return damping_; }

private:
    double response_;
    double damping_;
};

}  // namespace varomint
