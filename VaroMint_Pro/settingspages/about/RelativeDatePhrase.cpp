#include "VaroMint_Pro/settingspages/about/RelativeDatePhrase.h"

#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include <array>
#include <cstdlib>

namespace varomint {

namespace {

struct Unit {
    qint64 seconds;
    const char* pastOne;
    const char* pastMany;
    const char* futureOne;
    const char* futureMany;
};

constexpr qint64 kDay = 86400;

// Largest first. Months and years are counted in days, as a phrase needs no calendar.
constexpr std::array kUnits{
    Unit{365 * kDay, "%lld year ago", "%lld years ago", "in %lld year", "in %lld years"},
    Unit{30 * kDay, "%lld month ago", "%lld months ago", "in %lld month", "in %lld months"},
    Unit{7 * kDay, "%lld week ago", "%lld weeks ago", "in %lld week", "in %lld weeks"},
    Unit{kDay, "%lld day ago", "%lld days ago", "in %lld day", "in %lld days"},
    Unit{3600, "%lld hour ago", "%lld hours ago", "in %lld hour", "in %lld hours"},
    Unit{60, "%lld minute ago", "%lld minutes ago", "in %lld minute", "in %lld minutes"},
    Unit{1, "%lld second ago", "%lld seconds ago", "in %lld second", "in %lld seconds"},
};

}  // namespace

QString relativeDatePhrase(const QDateTime& date, const QDateTime& now) {
    const qint64 offset = now.secsTo(date);
    const qint64 magnitude = std::llabs(offset);
    for (const Unit& unit : kUnits) {
        const qint64 count = magnitude / unit.seconds;
        if (count == 0) continue;
        const char* format = offset < 0 ? (count == 1 ? unit.pastOne : unit.pastMany)
                                        : (count == 1 ? unit.futureOne : unit.futureMany);
        return safeLocalizedFormat(QString::fromLatin1(format), {count});
    }
    return safeLocalizedFormat(QStringLiteral("in %lld seconds"), {qint64(0)});
}

}  // namespace varomint
