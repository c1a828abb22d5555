#pragma once

#include "Platform/haptics/Haptics.h"

namespace platform::sim {

class Journal;

// Journals each pattern as "haptics.perform" with "pattern" and "time". [main]
class SimHaptics : public Haptics {
public:
    explicit SimHaptics(Journal& journal) : journal_(journal) {}
    void perform(Pattern pattern, int performanceTime = 0) override;

private:
    Journal& journal_;
};

}  // namespace platform::sim
