#include "VaroMint_Pro/app/UpdateSectionText.h"

#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include "Platform/locale/Localizer.h"

#include <array>
#include <cstdlib>

namespace varomint {

namespace {

const QString kStatusComment = QStringLiteral("Update status");

}  // namespace

QString updateStatusText(const UpdateStatus& status, const platform::Localizer& l) {
    using Kind = UpdateStatus::Kind;
    switch (status.kind) {
    case Kind::available:
        return safeLocalizedFormat(QStringLiteral("Version %@ available"), {FormatArgument(status.version)});
    case Kind::downloading:
        return l.localized(QStringLiteral("Downloading update..."), kStatusComment);
    case Kind::extracting:
        return l.localized(QStringLiteral("Installing update..."), kStatusComment);
    case Kind::error:
        return status.errorText;
    case Kind::noUpdates:
        return l.localized(QStringLiteral("Up to date"), kStatusComment);
    case Kind::checking:
        return l.localized(QStringLiteral("Checking..."), kStatusComment);
    case Kind::readyToInstall:
        return l.localized(QStringLiteral("Ready to install"), kStatusComment);
    case Kind::installing:
        return l.localized(QStringLiteral("Installing..."), kStatusComment);
    }
    return {};
}

QString relativeDateText(const QDateTime& date, const QDateTime& now) {
    const qint64 seconds = now.secsTo(date);
    const qint64 magnitude = std::abs(seconds);
    struct Unit {
        qint64 seconds;
        const char* one;
        const char* many;
    };
    static constexpr std::array<Unit, 7> units{{{31536000, "year", "years"},
                                                {2592000, "month", "months"},
                                                {604800, "week", "weeks"},
                                                {86400, "day", "days"},
                                                {3600, "hour", "hours"},
                                                {60, "minute", "minutes"},
                                                {1, "second", "seconds"}}};
    if (magnitude == 0) return QStringLiteral("now");
    for (const Unit& unit : units) {
        if (magnitude < unit.seconds) continue;
        const qint64 count = magnitude / unit.seconds;
        const QString amount = QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? unit.one : unit.many));
        return seconds < 0 ? amount + QStringLiteral(" ago") : QStringLiteral("in ") + amount;
    }
    return QStringLiteral("now");
}

QString lastUpdateCheckText(const std::optional<QDateTime>& lastCheck, const QDateTime& now, const platform::Localizer& l) {
    if (!lastCheck) return l.localized(QStringLiteral("Never checked"), QStringLiteral("Last update check fallback"));
    return safeLocalizedFormat(QStringLiteral("Last checked %@"), {FormatArgument(relativeDateText(*lastCheck, now))});
}

std::optional<double> dockUpdateFillProgress(const UpdateStatus& status) {
    using Kind = UpdateStatus::Kind;
    switch (status.kind) {
    case Kind::downloading:
        return status.progress * 0.5;
    case Kind::extracting:
        return 0.5 + status.progress * 0.5;
    case Kind::readyToInstall:
    case Kind::installing:
        return 1.0;
    default:
        return std::nullopt;
    }
}

}  // namespace varomint
