#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace platform {

// Places of the desktop that widgets open on a click when no application of their own is
// installed: the system's clock, calendar and weather applications and two settings pages.
enum class SystemDestination { clockApplication, calendarApplication, weatherApplication, batterySettings, soundSettings };

// An installed application as the choice of a destination sees it.
struct InstalledApplication {
    QString id;  // its desktop entry id
    QStringList categories{};
    // Listed among the applications (not "NoDisplay"); a settings page's entry often is not.
    bool shown = true;
};

// The installed application that opens `destination` on the desktops `currentDesktop` names
// (XDG_CURRENT_DESKTOP), by its id; none when none of `installed` (in the desktop's search
// order) does. In this order:
// 1. the desktop's own tool for it (GNOME, KDE and Xfce by the ids of their entries);
// 2. a shown application of its kind by its menu categories (a calendar "Calendar", a clock
//    "Clock" or else a calendar, a sound mixer "Audio" and "Mixer");
// 3. an application of its kind that runs on any desktop (those with no category to find them
//    by: weather applications, power managers).
// Another desktop's settings pages are never chosen: they run only in their own session.
std::optional<QString> systemDestinationEntry(SystemDestination destination, QStringView currentDesktop,
                                              const QList<InstalledApplication>& installed);

// The system settings address of a settings destination ("x-apple.systempreferences:..."), which
// opens the desktop's settings at that page where it has no entry for it; none for applications.
std::optional<QUrl> systemDestinationSettingsAddress(SystemDestination destination);

}  // namespace platform
