#pragma once

#include <QString>

namespace varomint {

// A track position as the progress bar writes it: whole minutes without limit and seconds
// ("75:03" for 4503 s), truncated toward zero. A value that is not a finite non-negative number
// of seconds reads "0:00".
QString formatProgressTime(double seconds);

}  // namespace varomint
