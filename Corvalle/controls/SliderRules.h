#pragma once

#include <QString>

#include <optional>

namespace corvalle {

// A slider's closed range.
struct SliderRange {
    double lower = 0;
    double upper = 1;
    bool operator==(const SliderRange&) const = default;
};

// The value text: `format`'s one floating-point conversion filled with `value`, always with a
// full stop for the decimal separator. Other percent sequences stay as they are written, so a
// format can never read an argument it was not given.
QString formatSliderValue(const QString& format, double value);

// The reset button can be pressed exactly while the value differs from the default.
inline bool sliderCanReset(double value, double defaultValue) { return value != defaultValue; }

// The value that takes the place of an exact 0 under the never-zero rule, or none when the rule
// leaves `value` alone. The replacement is the range's lower bound when that is above 0, else 1,
// and always lies inside the range: where 1 does not, the nearest step off 0 is taken instead.
std::optional<double> neverZeroReplacement(double value, SliderRange range, double step);

// The positions the slider offers: the values a whole number of steps above the lower bound.
int sliderStepCount(SliderRange range, double step);
// The position nearest to `value`, within the offered ones.
int sliderPosition(double value, SliderRange range, double step);
double sliderValueAt(int position, SliderRange range, double step);

}  // namespace corvalle
