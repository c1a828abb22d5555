#include "VaroMint_Pro/nowplaying/controls/ProgressTimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace varomint {

QString formatProgressTime(double seconds) {
    // Positions come from players; a broken one may report anything, and converting what does
    // not fit an integer is undefined.
    constexpr double kLargest = 9.2e18;
    if (!std::isfinite(seconds) || seconds <= 0) return QStringLiteral("0:00");
    const auto whole = std::int64_t(std::min(std::trunc(seconds), kLargest));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace varomint
