#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/ui/NothingOpensAlert.h"

#include <QMimeDatabase>
#include <QStringList>
#include <QTimeZone>

namespace varomint {
namespace {

// Newest first: the probe names the one the installed Fantastical answers to.
constexpr QLatin1StringView kFantasticalSchemes[] = {QLatin1StringView("x-fantastical3"),
                                                     QLatin1StringView("x-fantastical2")};

QDate dayIn(platform::Platform& platform, const QDateTime& date) {
    return date.toTimeZone(platform.clock().timeZone()).date();
}

std::optional<QString> bundleIdentifierAt(platform::Platform& platform, const QUrl& url) {
    const auto bundle = platform.bundles().bundleAt(url.toLocalFile());
    if (!bundle) return std::nullopt;
    return bundle->bundleIdentifier();
}

}  // namespace

std::optional<QString> calendarFileContentType() {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("calendar.ics"), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return std::nullopt;
    return type.name();
}

std::optional<QUrl> defaultCalendarAppURL(platform::Platform& platform) {
    if (const auto type = calendarFileContentType()) return platform.workspace().urlForApplicationToOpenContentType(*type);
    return std::nullopt;
}

std::optional<QUrl> preferredCalendarAppURL(platform::Platform& platform, const QString& bundleId) {
    if (!bundleId.isEmpty())
        if (const auto url = platform.workspace().urlForApplication(bundleId)) return url;
    return defaultCalendarAppURL(platform);
}

std::vector<QUrl> calendarAppURLs(platform::Platform& platform) {
    const auto type = calendarFileContentType();
    if (!type) return {};
    const QList<QUrl> urls = platform.workspace().urlsForApplicationsToOpenContentType(*type);
    return {urls.begin(), urls.end()};
}

QString fantasticalDateText(const QDate& day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

bool openInFantastical(platform::Platform& platform, const QDateTime& date) {
    const QDate day = dayIn(platform, date);
    if (!day.isValid()) return false;
    const QString dateText = fantasticalDateText(day);
    platform::Workspace& workspace = platform.workspace();
    for (const QLatin1StringView scheme : kFantasticalSchemes) {
        const QUrl probe(scheme + QStringLiteral("://"), QUrl::StrictMode);
        if (!probe.isValid() || !workspace.urlForApplicationToOpenURL(probe)) continue;
        const QUrl url(scheme + QStringLiteral("://show/calendar/") + dateText, QUrl::StrictMode);
        if (!url.isValid()) continue;
        // Only an address the system took counts: a refused one leaves Fantastical to be
        // launched without a date rather than nothing happening at all.
        if (workspace.openURL(url)) return true;
    }
    return false;
}

void openPreferredCalendarApp(platform::Platform& platform, const std::optional<QDateTime>& date) {
    const QString preferred = Defaults::standard().get(SettingsKeys::preferredCalendarAppBundleId());
    const std::optional<QUrl> location = preferredCalendarAppURL(platform, preferred);
    // The application actually found: for the default choice any calendar application.
    const std::optional<QString> identifier = location ? bundleIdentifierAt(platform, *location) : std::nullopt;
    // Only Fantastical is asked for a day; a desktop calendar application is opened as it starts.
    if (date && identifier && identifier->contains(QLatin1StringView("fantastical"), Qt::CaseInsensitive) &&
        openInFantastical(platform, *date))
        return;
    platform::Workspace& workspace = platform.workspace();
    if (location) return workspace.openApplication(*location);
    // No handler of calendar files: the desktop's calendar application, else the address a
    // calendar application answers; where neither is there the user is told.
    if (const std::optional<QUrl> application = workspace.urlForSystemDestination(platform::SystemDestination::calendarApplication))
        if (workspace.openURL(*application)) return;
    const QUrl fallback(QString::fromLatin1(kCalendarFallbackURL));
    if (workspace.urlForApplicationToOpenURL(fallback) && workspace.openURL(fallback)) return;
    tellNothingOpens(platform, platform::SystemDestination::calendarApplication);
}

void openPreferredCalendarApp(const std::optional<QDateTime>& date) {
    openPreferredCalendarApp(platform::Platform::current(), date);
}

}  // namespace varomint
