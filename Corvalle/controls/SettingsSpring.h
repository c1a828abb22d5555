#pragma once

namespace corvalle {

// A damped spring as the controls name it: a response (the period of the undamped spring, in
// seconds) and a damping fraction (1 is critical, below 1 overshoots a little).
struct SettingsSpring {
    double response = 0.15;
    double dampingFraction = 0.85;

    // The spring of a mass on a spring constant `stiffness` with `damping`.
    static SettingsSpring physical(double mass, double stiffness, double damping);

    // Moves a value `offset` away from its target with `velocity` on by `seconds`, exactly, so
    // uneven frames give the same path as even ones.
    void advance(double& offset, double& velocity, double seconds) const;
};

// The springs the controls share: press feedback, hover, state changes and folding.
inline constexpr SettingsSpring kPressSpring{0.1, 0.85};
inline constexpr SettingsSpring kHoverSpring{0.15, 0.85};
inline constexpr SettingsSpring kStateSpring{0.2, 0.85};
inline constexpr SettingsSpring kFoldSpring{0.25, 0.85};

}  // namespace corvalle
