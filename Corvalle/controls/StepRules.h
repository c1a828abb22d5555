#pragma once

namespace corvalle {

// A step's dot: reached (drawn active) up to and including the current step, enlarged only at
// the current step itself.
struct StepDot {
    bool active = false;
    bool current = false;
    bool operator==(const StepDot&) const = default;
};
inline StepDot stepDot(int index, int currentStep) { return {index <= currentStep, index == currentStep}; }
// The line after step `index` leads to a step already reached.
inline bool stepConnectorActive(int index, int currentStep) { return index < currentStep; }

// The filled fraction of a progress bar: full below two steps, else the current step over the
// last one, unclamped.
double progressFraction(int totalSteps, int currentStep);
// The fill's width for the bar's width: the fraction, kept within the track.
double progressFillWidth(double trackWidth, int totalSteps, int currentStep);
// The same for a fraction on its way between steps.
double progressFillWidth(double trackWidth, double fraction);

}  // namespace corvalle
