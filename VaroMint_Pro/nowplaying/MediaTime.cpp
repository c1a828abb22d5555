#include "VaroMint_Pro/nowplaying/MediaTime.h"

#include <cmath>
#include <cstdint>

namespace varomint {

QString formatMediaTime(double seconds) {
    // Converting a value outside the integer range is undefined; such a value has no time text.
    constexpr double kLimit = 9.2e18;  // below 2^63
    if (!std::isfinite(seconds) || std::fabs(seconds) >= kLimit) return QStringLiteral("0:00");
    const std::int64_t s = static_cast<std::int64_t>(std::trunc(seconds));
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", static_cast<long long>((s % 3600) / 60), static_cast<long long>(s % 60));
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                             static_cast<long long>((s % 3600) / 60), static_cast<long long>(s % 60));
}

}  // namespace varomint
