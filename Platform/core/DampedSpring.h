#pragma once

namespace platform {

// A damped spring as animations describe it: a response (the period of the undamped spring, in
// seconds) and a damping fraction (1 is critical, below 1 overshoots, above 1 creeps). Every
// spring animation of the program moves by this one solution.
struct DampedSpring {
    double response = 0.15;
    double dampingFraction = 0.85;

    // The spring of a mass on a spring constant `stiffness` with `damping`: response
    // 2 pi sqrt(m / k), damping fraction c / (2 sqrt(k m)).
    static DampedSpring physical(double mass, double stiffness, double damping);

    // Moves a value `offset` away from its target with `velocity` on by `seconds`, exactly, so
    // uneven frames give the same path as even ones.
    void advance(double& offset, double& velocity, double seconds) const;
};

}  // namespace platform
