#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <functional>
#include <memory>
#include <vector>

namespace corvalle {

// How far each step's dot is reached and current, and each connector reached, springing on the
// step spring when the step changes (at once when not animated). [main]
class SettingsStepMotion {
public:
    SettingsStepMotion(int count, int currentStep, bool animated, std::function<void()> changed);

    void setCurrentStep(int step);
    // 0 to 1 (a spring may pass either end a little).
    double reached(int index) const { return at(dots_, index); }
    double current(int index) const { return at(currents_, index); }
    double connectorReached(int index) const { return at(connectors_, index); }

private:
    using Motions = std::vector<std::unique_ptr<SettingsMotion>>;
    static double at(const Motions& motions, int index);
    void move(SettingsMotion& motion, double target) const;

    bool animated_;
    Motions dots_;
    Motions currents_;
    Motions connectors_;
};

}  // namespace corvalle
