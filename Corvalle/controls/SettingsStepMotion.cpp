#include "Corvalle/controls/SettingsStepMotion.h"

#include "Corvalle/controls/StepRules.h"

#include <algorithm>

namespace corvalle {

namespace {
constexpr SettingsSpring kStepSpring{0.25, 0.85};
}  // namespace

SettingsStepMotion::SettingsStepMotion(int count, int currentStep, bool animated, std::function<void()> changed)
    : animated_(animated) {
    for (int i = 0; i < std::max(count, 0); ++i) {
        const StepDot dot = stepDot(i, currentStep);
        dots_.push_back(std::make_unique<SettingsMotion>(dot.active ? 1 : 0, changed));
        currents_.push_back(std::make_unique<SettingsMotion>(dot.current ? 1 : 0, changed));
        connectors_.push_back(std::make_unique<SettingsMotion>(stepConnectorActive(i, currentStep) ? 1 : 0, changed));
    }
}

void SettingsStepMotion::setCurrentStep(int step) {
    for (int i = 0; i < int(dots_.size()); ++i) {
        const StepDot dot = stepDot(i, step);
        move(*dots_[i], dot.active ? 1 : 0);
        move(*currents_[i], dot.current ? 1 : 0);
        move(*connectors_[i], stepConnectorActive(i, step) ? 1 : 0);
    }
}

void SettingsStepMotion::move(SettingsMotion& motion, double target) const {
    if (animated_) motion.animateTo(target, kStepSpring);
    else motion.jumpTo(target);
}

double SettingsStepMotion::at(const Motions& motions, int index) {
    return index >= 0 && index < int(motions.size()) ? motions[index]->value() : 0;
}

}  // namespace corvalle
