#pragma once

namespace corvalle {

// A slider's closed range.
struct SliderRange {
    double lower = 0;
    double upper = 1;
    bool operator==(const SliderRange&) const = default;
};

}  // namespace corvalle
