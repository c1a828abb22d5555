#include "Platform/sim/SimHaptics.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

void SimHaptics::perform(Pattern pattern, int performanceTime) {
    journal_.record(QStringLiteral("haptics.perform"),
                    {{QStringLiteral("pattern"), int(pattern)}, {QStringLiteral("time"), performanceTime}});
}

}  // namespace platform::sim
