#include "Corvalle/controls/StepRules.h"

#include <algorithm>

namespace corvalle {

double progressFraction(int totalSteps, int currentStep) {
    if (totalSteps < 2) return 1;
    return double(currentStep) / double(totalSteps - 1);
}

double progressFillWidth(double trackWidth, int totalSteps, int currentStep) {
    return progressFillWidth(trackWidth, progressFraction(totalSteps, currentStep));
}

double progressFillWidth(double trackWidth, double fraction) {
    return std::clamp(trackWidth * fraction, 0.0, std::max(trackWidth, 0.0));
}

}  // namespace corvalle
