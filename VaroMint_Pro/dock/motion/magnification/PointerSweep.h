#pragma once

#include <optional>
#include <vector>

namespace varomint {

// The pointer's smoothed speed along the dock and the recent hover entries: a sweep is a fast
// pointer or three entries within 0.14 s. Times are media seconds.
class PointerSweep {
public:
    static constexpr double kFastSpeed = 1000;  // points per second
    static constexpr double kEntryWindow = 0.14;

    void sample(double position, double now);
    // Records an entry; true while sweeping.
    bool registerEntry(double now);
    void reset();

    double smoothedSpeed = 0;
    const std::vector<double>& recentEntryTimes() const { return entries_; }

private:
    struct Sample {
        double position = 0;
        double time = 0;
    };
    std::optional<Sample> last_;
    std::vector<double> entries_;
};

}  // namespace varomint
