#include "VaroMint_Pro/app/UpdateSectionText.h"

#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include "Platform/locale/Localizer.h"

#include <QLocale>

#include <array>
#include <cstdlib>

namespace varomint {

namespace {

const QString kStatusComment = QStringLiteral("Update status");

}  // namespace

QString updateStatusText(const UpdateStatus& status, const std::optional<QDateTime>& lastCheck,
                         const platform::Localizer& l) {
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
        // Nothing newer is known only once a check has been made.
        return lastCheck ? l.localized(QStringLiteral("Up to date"), kStatusComment)
                         : l.localized(QStringLiteral("Not checked"), kStatusComment);
    case Kind::checking:
        return l.localized(QStringLiteral("Checking..."), kStatusComment);
    case Kind::readyToInstall:
        return l.localized(QStringLiteral("Ready to install"), kStatusComment);
    case Kind::installing:
        return l.localized(QStringLiteral("Installing..."), kStatusComment);
    }
    return {};
}

QString relativeDateText(const QDateTime& date, const QDateTime& now, const platform::Localizer& l) {
    const qint64 seconds = now.secsTo(date);
    const qint64 magnitude = std::abs(seconds);
    // The English texts are the keys of their translations: one and many, past and future.
    struct Unit {
        qint64 seconds;
        const char* pastOne;
        const char* pastMany;
        const char* futureOne;
        const char* futureMany;
    };
    static constexpr std::array<Unit, 7> units{{
        {31536000, "%@ year ago", "%@ years ago", "in %@ year", "in %@ years"},
        {2592000, "%@ month ago", "%@ months ago", "in %@ month", "in %@ months"},
        {604800, "%@ week ago", "%@ weeks ago", "in %@ week", "in %@ weeks"},
        {86400, "%@ day ago", "%@ days ago", "in %@ day", "in %@ days"},
        {3600, "%@ hour ago", "%@ hours ago", "in %@ hour", "in %@ hours"},
        {60, "%@ minute ago", "%@ minutes ago", "in %@ minute", "in %@ minutes"},
        {1, "%@ second ago", "%@ seconds ago", "in %@ second", "in %@ seconds"},
    }};
    for (const Unit& unit : units) {
        if (magnitude == 0 || magnitude < unit.seconds) continue;
        const qint64 count = magnitude / unit.seconds;
        const char* format = seconds < 0 ? (count == 1 ? unit.pastOne : unit.pastMany)
                                         : (count == 1 ? unit.futureOne : unit.futureMany);
        const QLocale locale(l.preferredLanguages().value(0, QStringLiteral("en")));
        return safeLocalizedFormat(QString::fromLatin1(format), {FormatArgument(locale.toString(count))});
    }
    return l.localized(QStringLiteral("now"), QStringLiteral("Relative date of the present moment"));
}

QString lastUpdateCheckText(const std::optional<QDateTime>& lastCheck, const QDateTime& now, const platform::Localizer& l) {
    if (!lastCheck) return l.localized(QStringLiteral("Never checked"), QStringLiteral("Last update check fallback"));
    return safeLocalizedFormat(QStringLiteral("Last checked %@"), {FormatArgument(relativeDateText(*lastCheck, now, l))});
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
