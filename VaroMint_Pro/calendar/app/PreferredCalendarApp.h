#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

// The user's calendar application, as the setting "preferredCalendarAppBundleId" names it
// (empty: the system's default). On a desktop the identifier of an application is its desktop
// entry id and the calendar file type is "text/calendar". Main thread.

// The content type of ".ics" files; none where the system knows no such type.
std::optional<QString> calendarFileContentType();

// The application that opens calendar files, else none.
std::optional<QUrl> defaultCalendarAppURL(platform::Platform& platform);
// The application with that identifier; the default one for an empty or unknown identifier.
std::optional<QUrl> preferredCalendarAppURL(platform::Platform& platform, const QString& bundleId);
// Every application that opens calendar files, in the system's order.
std::vector<QUrl> calendarAppURLs(platform::Platform& platform);

// Asks Fantastical to show the day of `date`; true when the system took a date address from it.
bool openInFantastical(platform::Platform& platform, const QDateTime& date);

// Opens the preferred calendar application, at the day of `date` (in the user's time zone)
// when one is given and the application can be asked to show a day; else it is only launched
// or brought forward, as every desktop calendar application is.
void openPreferredCalendarApp(platform::Platform& platform, const std::optional<QDateTime>& date = std::nullopt);
// The same on the current platform.
void openPreferredCalendarApp(const std::optional<QDateTime>& date = std::nullopt);

// The day handed to Fantastical: "2026-12-15".
QString fantasticalDateText(const QDate& day);

inline constexpr char kCalendarFallbackURL[] = "ical://";

}  // namespace varomint
