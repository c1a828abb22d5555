#include "Platform/workspace/SystemDestinations.h"
#include "Platform/workspace/SystemSettingsCommand.h"

#include <QUrl>

#include <gtest/gtest.h>

using platform::InstalledApplication;
using platform::SystemDestination;

namespace {

// A machine with every desktop's own tools and, listed after them, applications found only by
// their menu categories.
const QList<InstalledApplication> kEverything{
    {QStringLiteral("org.gnome.clocks"), {QStringLiteral("GNOME"), QStringLiteral("Utility"), QStringLiteral("Clock")}},
    {QStringLiteral("org.gnome.Calendar"), {QStringLiteral("GNOME"), QStringLiteral("Calendar")}},
    {QStringLiteral("org.gnome.Weather"), {QStringLiteral("GNOME"), QStringLiteral("Utility")}},
    {QStringLiteral("gnome-power-panel"), {QStringLiteral("Settings"), QStringLiteral("HardwareSettings")}, false},
    {QStringLiteral("gnome-sound-panel"), {QStringLiteral("Settings"), QStringLiteral("HardwareSettings")}, false},
    {QStringLiteral("org.kde.kclock"), {QStringLiteral("KDE"), QStringLiteral("Clock")}},
    {QStringLiteral("org.kde.merkuro.calendar"), {QStringLiteral("KDE"), QStringLiteral("Calendar")}},
    {QStringLiteral("org.kde.kweather"), {QStringLiteral("KDE"), QStringLiteral("Utility")}},
    {QStringLiteral("kcm_powerdevilprofilesconfig"), {QStringLiteral("Settings")}, false},
    {QStringLiteral("kcm_pulseaudio"), {QStringLiteral("Settings")}, false},
    {QStringLiteral("org.xfce.orage"), {QStringLiteral("Office"), QStringLiteral("Calendar")}},
    {QStringLiteral("xfce4-power-manager-settings"), {QStringLiteral("Settings"), QStringLiteral("XFCE")}},
    {QStringLiteral("pavucontrol"), {QStringLiteral("AudioVideo"), QStringLiteral("Audio"), QStringLiteral("Mixer")}},
};

// What a plain window manager's user may have: applications of each kind by category only.
const QList<InstalledApplication> kByCategory{
    {QStringLiteral("editor"), {QStringLiteral("Utility"), QStringLiteral("TextEditor")}},
    {QStringLiteral("hidden-calendar"), {QStringLiteral("Calendar")}, false},
    {QStringLiteral("my-calendar"), {QStringLiteral("Office"), QStringLiteral("Calendar")}},
    {QStringLiteral("player"), {QStringLiteral("AudioVideo"), QStringLiteral("Audio"), QStringLiteral("Player")}},
    {QStringLiteral("my-mixer"), {QStringLiteral("AudioVideo"), QStringLiteral("Audio"), QStringLiteral("Mixer")}},
    {QStringLiteral("mate-power-preferences"), {QStringLiteral("Settings"), QStringLiteral("HardwareSettings")}},
};

QString chosen(SystemDestination destination, const char* desktop, const QList<InstalledApplication>& installed) {
    return platform::systemDestinationEntry(destination, QString::fromLatin1(desktop), installed).value_or(QStringLiteral("-"));
}

}  // namespace

// Each desktop opens its own tool; elsewhere an application of the kind by its categories or
// one that runs anywhere; another desktop's settings pages never; with nothing, nothing.
TEST(SystemDestinations, EachDesktopItsOwnToolElseAnApplicationOfTheKind) {
    struct Case {
        const char* machine;
        const char* desktop;
        const QList<InstalledApplication>* installed;
        const char* clock;
        const char* calendar;
        const char* weather;
        const char* battery;
        const char* sound;
    };
    const QList<InstalledApplication> none;
    const QList<InstalledApplication> gnomeOnly = kEverything.mid(0, 5);
    const Case cases[] = {
        {"GNOME", "ubuntu:GNOME", &kEverything, "org.gnome.clocks", "org.gnome.Calendar", "org.gnome.Weather",
         "gnome-power-panel", "gnome-sound-panel"},
        {"KDE", "KDE", &kEverything, "org.kde.kclock", "org.kde.merkuro.calendar", "org.kde.kweather",
         "kcm_powerdevilprofilesconfig", "kcm_pulseaudio"},
        {"Xfce", "XFCE", &kEverything, "org.gnome.clocks", "org.xfce.orage", "org.gnome.Weather",
         "xfce4-power-manager-settings", "pavucontrol"},
        {"GNOME's tools on KDE", "KDE", &gnomeOnly, "org.gnome.clocks", "org.gnome.Calendar", "org.gnome.Weather", "-",
         "-"},
        {"plain, by category", "", &kByCategory, "my-calendar", "my-calendar", "-", "mate-power-preferences", "my-mixer"},
        {"plain, another desktop's tools", "openbox", &kEverything, "org.gnome.clocks", "org.gnome.Calendar",
         "org.gnome.Weather", "xfce4-power-manager-settings", "pavucontrol"},
        {"nothing", "GNOME", &none, "-", "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(chosen(SystemDestination::clockApplication, c.desktop, *c.installed), QString::fromLatin1(c.clock));
        EXPECT_EQ(chosen(SystemDestination::calendarApplication, c.desktop, *c.installed), QString::fromLatin1(c.calendar));
        EXPECT_EQ(chosen(SystemDestination::weatherApplication, c.desktop, *c.installed), QString::fromLatin1(c.weather));
        EXPECT_EQ(chosen(SystemDestination::batterySettings, c.desktop, *c.installed), QString::fromLatin1(c.battery));
        EXPECT_EQ(chosen(SystemDestination::soundSettings, c.desktop, *c.installed), QString::fromLatin1(c.sound));
    }
}

// A clock application comes before a calendar, whatever the order of the entries.
TEST(SystemDestinations, TheClockPrefersAClockToACalendar) {
    const QList<InstalledApplication> installed{
        {QStringLiteral("a-calendar"), {QStringLiteral("Calendar")}},
        {QStringLiteral("b-clock"), {QStringLiteral("Utility"), QStringLiteral("Clock")}},
    };
    EXPECT_EQ(chosen(SystemDestination::clockApplication, "", installed), u"b-clock");
}

// A settings page with no entry opens through the desktop's settings program, at its page.
TEST(SystemDestinations, SettingsPagesOpenTheDesktopsSettingsAtThatPage) {
    const auto command = [](SystemDestination destination, const char* desktop) {
        const std::optional<QUrl> address = platform::systemDestinationSettingsAddress(destination);
        if (!address) return QStringLiteral("-");
        const auto found = platform::SystemSettingsCommand::forAddress(*address, QString::fromLatin1(desktop));
        return found ? (QStringList{found->program} + found->arguments).join(u' ') : QStringLiteral("refused");
    };
    EXPECT_EQ(command(SystemDestination::batterySettings, "GNOME"), u"gnome-control-center power");
    EXPECT_EQ(command(SystemDestination::batterySettings, "KDE"), u"systemsettings kcm_powerdevilprofilesconfig");
    EXPECT_EQ(command(SystemDestination::soundSettings, "GNOME"), u"gnome-control-center sound");
    EXPECT_EQ(command(SystemDestination::soundSettings, "KDE"), u"systemsettings kcm_pulseaudio");
    EXPECT_EQ(command(SystemDestination::soundSettings, "XFCE"), u"refused");
    EXPECT_EQ(command(SystemDestination::weatherApplication, "GNOME"), u"-");
}
