#pragma once

#include <QString>

namespace varomint {

// A track's length or position as "m:ss" below an hour and "h:mm:ss" from an hour on, whole
// seconds truncated toward zero: 75 gives "1:15", 4503 gives "1:15:03". A value that is not a
// finite number, or lies outside the range of whole seconds, reads "0:00".
QString formatMediaTime(double seconds);

}  // namespace varomint
