#pragma once

#include <QFont>

namespace varomint {

// `points` as on a 13-point body, scaled to `base` as the library's text styles are, semibold.
QFont semiboldFont(const QFont& base, double points);

}  // namespace varomint
