#include "Platform/workspace/SystemDestinations.h"

#include "Platform/workspace/DesktopFamily.h"

#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {

using L = QLatin1StringView;

struct OwnTool {
    DesktopFamily desktop;
    L entry;
};

// What stands for one destination.
struct Kind {
    SystemDestination destination;
    std::initializer_list<OwnTool> ownTools;
    // Category sets tried in turn, each ";"-separated: an application listed under all of one.
    std::initializer_list<L> categorySets;
    std::initializer_list<L> anyDesktopTools;
    L settingsAddress;
};

const Kind kKinds[] = {
    {SystemDestination::clockApplication,
     {{DesktopFamily::gnome, L("org.gnome.clocks")}, {DesktopFamily::kde, L("org.kde.kclock")}},
     {L("Clock"), L("Calendar")},
     {},
     {}},
    {SystemDestination::calendarApplication,
     {{DesktopFamily::gnome, L("org.gnome.Calendar")},
      {DesktopFamily::kde, L("org.kde.merkuro.calendar")},
      {DesktopFamily::kde, L("org.kde.korganizer")},
      {DesktopFamily::xfce, L("org.xfce.orage")}},
     {L("Calendar")},
     {},
     {}},
    {SystemDestination::weatherApplication,
     {{DesktopFamily::gnome, L("org.gnome.Weather")}, {DesktopFamily::kde, L("org.kde.kweather")}},
     {},
     {L("org.gnome.Weather"), L("org.kde.kweather")},
     {}},
    // The desktops' settings install one entry per page.
    {SystemDestination::batterySettings,
     {{DesktopFamily::gnome, L("gnome-power-panel")},
      {DesktopFamily::kde, L("kcm_powerdevilprofilesconfig")},
      {DesktopFamily::xfce, L("xfce4-power-manager-settings")}},
     {},
     {L("xfce4-power-manager-settings"), L("mate-power-preferences"), L("lxqt-config-powermanagement")},
     L("x-apple.systempreferences:com.apple.Battery-Settings.extension")},
    {SystemDestination::soundSettings,
     {{DesktopFamily::gnome, L("gnome-sound-panel")}, {DesktopFamily::kde, L("kcm_pulseaudio")}},
     {L("Audio;Mixer")},
     {},
     L("x-apple.systempreferences:com.apple.Sound-Settings.extension")},
};

const Kind& kindOf(SystemDestination destination) {
    return *std::ranges::find(kKinds, destination, &Kind::destination);
}

bool listedUnderAll(const InstalledApplication& application, L categorySet) {
    const QStringList wanted = QString(categorySet).split(u';', Qt::SkipEmptyParts);
    return std::ranges::all_of(wanted, [&application](const QString& c) { return application.categories.contains(c); });
}

}  // namespace

std::optional<QString> systemDestinationEntry(SystemDestination destination, QStringView currentDesktop,
                                              const QList<InstalledApplication>& installed) {
    const Kind& kind = kindOf(destination);
    const auto isInstalled = [&installed](L id) {
        return std::ranges::find(installed, QString(id), &InstalledApplication::id) != installed.cend();
    };
    if (const std::optional<DesktopFamily> desktop = knownDesktop(currentDesktop))
        for (const OwnTool& tool : kind.ownTools)
            if (tool.desktop == *desktop && isInstalled(tool.entry)) return QString(tool.entry);
    for (const L categorySet : kind.categorySets)
        for (const InstalledApplication& application : installed)
            if (application.shown && listedUnderAll(application, categorySet)) return application.id;
    for (const L id : kind.anyDesktopTools)
        if (isInstalled(id)) return QString(id);
    return std::nullopt;
}

std::optional<QUrl> systemDestinationSettingsAddress(SystemDestination destination) {
    const L address = kindOf(destination).settingsAddress;
    if (address.isEmpty()) return std::nullopt;
    return QUrl(QString(address));
}

}  // namespace platform
