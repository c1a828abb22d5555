#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/exec/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::sim::ApplicationState;
using platform::sim::Desktop;
using platform::sim::PermissionStatus;
using platform::sim::Scenario;
using platform::sim::SelfState;

QByteArray withFormat(const char* rest) {
    return QByteArray(R"({"format": "varomint-sim-scenario/1")") + (*rest ? QByteArray(", ") + rest : QByteArray()) + "}";
}

TEST(Scenario, BadDocumentsAreRefusedNamingTheFaultAndItsPath) {
    struct Case {
        QByteArray document;
        const char* message;
    };
    const Case cases[] = {
        {"{\"format\": ", "not JSON"},
        {"[1, 2]", "expected an object at the top level"},
        {R"({"name": "x"})", "format: missing"},
        {R"({"format": "varomint-sim-scenario/2"})", "format: expected \"varomint-sim-scenario/1\""},
        {withFormat(R"("extends": "default")"), "extends: unknown key"},
        {withFormat(R"("name": 5)"), "name: expected a text, found the number 5"},
        {withFormat(R"("applications": [{"pid": 1, "windows": [{"id": 3, "frame": [0, 0, 1, 1], "colour": "red"}]}])"),
         "applications[0].windows[0].colour: unknown key"},
        {withFormat(R"("applications": [{"pid": 1}, {"pid": 2}, {"pid": 3, "windows": [{"id": 1, "frame": [1, 2, 3]}]}])"),
         "applications[2].windows[0].frame: expected [x, y, w, h]"},
        {withFormat(R"("applications": [{"pid": 1, "windows": [{"id": 1, "frame": [0, 0, -5, 10]}]}])"),
         "applications[0].windows[0].frame: expected [x, y, w, h]"},
        {withFormat(R"("applications": [{"pid": 1, "windows": [{"frame": [0, 0, 5, 10]}]}])"),
         "applications[0].windows[0].id: missing"},
        {withFormat(R"("applications": [{"pid": 1, "windows": [{"id": 0, "frame": [0, 0, 5, 10]}]}])"),
         "applications[0].windows[0].id: expected an integer from 1 to 4294967295, found 0"},
        {withFormat(R"("applications": [{"pid": 1, "windows": [{"id": 5, "frame": [0, 0, 1, 1]}]},
                                        {"pid": 2, "windows": [{"id": 5, "frame": [0, 0, 1, 1]}]}])"),
         "applications[1].windows[0].id: window 5 is listed twice"},
        {withFormat(R"("applications": [{"pid": 412}, {"pid": 412}])"), "applications[1].pid: pid 412 is used twice"},
        {withFormat(R"("applications": [{"name": "Us"}, {"name": "Also us"}])"),
         "applications[1].pid: missing (only one application, the program itself, may leave it out)"},
        {withFormat(R"("applications": [{"pid": 1, "policy": "background"}])"),
         "applications[0].policy: expected one of \"regular\", \"accessory\", \"prohibited\""},
        {withFormat(R"("applications": [{"pid": 1, "launchDelay": -1}])"),
         "applications[0].launchDelay: expected a number not below 0"},
        {withFormat(R"("applications": [{"pid": 1, "ax": {"responsive": "no"}}])"),
         "applications[0].ax.responsive: expected true or false"},
        {withFormat(R"("clock": {"wallTime": "2025-03-14T09:30:00"})"),
         "clock.wallTime: expected an ISO 8601 date with a time zone offset"},
        {withFormat(R"("clock": {"timeZone": "Mars/Olympus"})"), "clock.timeZone: unknown time zone \"Mars/Olympus\""},
        {withFormat(R"("self": {"pid": 1.5})"), "self.pid: expected an integer"},
        {withFormat(R"("self": {"environment": {"HOME": 1}})"), "self.environment.HOME: expected a text"},
        {withFormat(R"("displays": "fromQT")"), "displays: expected \"fromQt\" or a list of displays, found the text \"fromQT\""},
        {withFormat(R"("displays": [])"), "displays: expected at least one display"},
        {withFormat(R"("displays": [{"id": 1, "bounds": [0, 0, 10, 10], "main": true},
                                    {"id": 2, "bounds": [10, 0, 10, 10], "main": true}])"),
         "displays[1].main: only one display can be the main one"},
        {withFormat(R"("displays": [{"id": 1, "bounds": [0, 0, 10, 10]}, {"id": 1, "bounds": [10, 0, 10, 10]}])"),
         "displays[1].id: display 1 is listed twice"},
        {withFormat(R"("displays": [{"id": 1, "bounds": [5, 0, 10, 10]}])"),
         "displays[0].bounds: the main display must be at (0, 0)"},
        {withFormat(R"("displays": [{"id": 1, "bounds": [0, 0, 10, 10], "scale": 0}])"),
         "displays[0].scale: expected a scale above 0"},
        {withFormat(R"("permissions": {"accessibility": "yes"})"),
         "permissions.accessibility: expected one of \"granted\", \"denied\", \"notDetermined\""},
        {withFormat(R"("permissions": {"microphone": true})"), "permissions.microphone: unknown key"},
        // Sections of areas not modelled yet are still checked.
        {withFormat(R"("dock": {"orientation": "top"})"), "dock.orientation: expected one of \"bottom\", \"left\", \"right\""},
        {withFormat(R"("dock": {"tilesize": 48})"), "dock.tilesize: unknown key"},
        {withFormat(R"("audio": {"devices": [{"id": "73"}]})"), "audio.devices[0].id: expected an integer, found the text \"73\""},
        {withFormat(R"("calendar": {"events": [{"id": "e1", "start": {"day": 0, "time": "25:00"}}]})"),
         "calendar.events[0].start.time: expected a time \"HH:MM\""},
        {withFormat(R"("windowOrder": ["a"])"), "windowOrder[0]: expected an integer"},
        {withFormat(R"("spaces": [{"display": 1, "spaces": [{"uuid": "x"}]}])"), "spaces[0].spaces[0].id: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        const auto parsed = Scenario::parse(c.document);
        ASSERT_FALSE(parsed);
        EXPECT_TRUE(parsed.error().startsWith(QString::fromUtf8(c.message))) << parsed.error().toStdString();
    }
}

TEST(Scenario, EveryKeyOfTheFormatIsKnown) {
    // The format's own example, plus the keys it leaves out.
    const QByteArray example = R"({ "format": "varomint-sim-scenario/1", "name": "mail",
      "clock": {"wallTime": "2025-03-14T09:30:00+01:00", "timeZone": "Europe/Berlin", "locale": "de_DE", "randomSeed": 7},
      "self": {"pid": 99, "bundleIdentifier": "com.varomintpro.VaroMintPro", "environment": {"LANG": "de"}, "os": "15.3"},
      "permissions": {"accessibility": true, "screenRecording": false, "inputMonitoring": "notDetermined",
                      "automation": "granted", "calendar": "denied", "location": "granted", "onRequest": "denied"},
      "displays": [{"id": 1, "vendor": 1552, "model": 41186, "serial": 0, "uuid": "U1", "bounds": [0, 0, 1512, 982],
                    "scale": 2, "insets": [32, 0, 0, 0], "main": true}],
      "spaces": [{"display": 1, "current": 1, "spaces": [{"id": 1, "type": 0}, {"id": 5, "uuid": "S5", "type": 0}]}],
      "applications": [{"pid": 412, "bundleIdentifier": "com.apple.mail", "name": "Mail", "path": "/System/Applications/Mail.app",
        "policy": "regular", "launchDelay": 0.5, "ax": {"responsive": true, "latencyMs": 20, "refuses": ["AXMoved"], "extra": []},
        "menus": [], "reopenCreatesWindow": true, "refusesTerminate": false, "process": {"ppid": 1},
        "windows": [{"id": 902, "title": "Draft", "wsTitle": "Draft", "frame": [260, 160, 600, 400], "layer": 0,
                     "subrole": "AXStandardWindow", "minimized": true, "fullScreen": false, "spaces": [1], "axListed": true,
                     "minSize": [200, 100], "content": {"color": "#336699"}}]}],
      "frontmost": 412, "windowOrder": [902],
      "dock": {"pid": 290, "orientation": "bottom", "autohide": false, "autohideDelay": 0, "persistentApps": [],
               "persistentOthers": [], "badges": {"com.apple.mail": "3"}, "handoff": [], "responsive": true},
      "commandTab": {"visible": false, "apps": [], "selected": 0},
      "nowPlaying": {"bundleIdentifier": "com.apple.Music", "title": "Track One", "artist": "A", "duration": 215,
                     "elapsed": 3, "rate": 1, "playing": true},
      "audio": {"devices": [{"id": 73, "name": "Speakers", "transport": "bltn", "output": true, "input": false,
                             "volume": 0.5, "mute": false}], "defaultOutput": 73},
      "calendar": {"calendars": [], "events": [{"id": "e1", "calendar": "Work", "title": "Stand-up",
                   "start": {"day": 0, "time": "10:00"}, "end": {"in": 3600}, "allDay": false}]},
      "location": {"servicesEnabled": true, "fix": {"lat": 52.52, "lon": 13.40}, "placemarks": [], "searches": []},
      "battery": {"sources": [{"Current Capacity": 76, "Is Charging": false}]},
      "installedApplications": [{"bundleIdentifier": "com.apple.Music", "name": "Music", "path": "/System/Applications/Music.app",
                                 "sdef": ["playpause"]}],
      "files": {}, "shortcuts": {}, "http": [], "skylight": {}, "timeline": [] })";
    const auto parsed = Scenario::parse(example);
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    const Scenario& s = *parsed;
    EXPECT_EQ(s.name, "mail");
    EXPECT_EQ(s.clock.wallTime, QDateTime(QDate(2025, 3, 14), QTime(8, 30), Qt::UTC));
    EXPECT_EQ(s.clock.timeZone, "Europe/Berlin");
    EXPECT_EQ(s.clock.randomSeed, 7u);
    EXPECT_EQ(s.selfPid, 99);
    EXPECT_EQ(s.selfEnvironment.value("LANG"), "de");
    EXPECT_EQ(s.permissions.accessibility, PermissionStatus::granted);
    EXPECT_EQ(s.permissions.screenRecording, PermissionStatus::denied);
    EXPECT_EQ(s.permissions.inputMonitoring, PermissionStatus::notDetermined);
    EXPECT_EQ(s.permissions.onRequest, PermissionStatus::denied);
    ASSERT_EQ(s.displays.size(), 1);
    EXPECT_EQ(s.displays[0].bounds, QRectF(0, 0, 1512, 982));
    EXPECT_EQ(s.displays[0].scale, 2.0);
    EXPECT_EQ(s.displays[0].insets.top(), 32.0);
    EXPECT_EQ(s.displays[0].vendor, 1552);
    ASSERT_EQ(s.applications.size(), 1);
    const ApplicationState& mail = s.applications[0];
    EXPECT_EQ(mail.launchDelay, std::chrono::milliseconds(500));
    EXPECT_EQ(mail.ax.latencyMs, 20);
    EXPECT_EQ(mail.ax.refuses, QStringList{"AXMoved"});
    EXPECT_TRUE(mail.reopenCreatesWindow);
    ASSERT_EQ(mail.windows.size(), 1);
    EXPECT_EQ(mail.windows[0].id, 902u);
    EXPECT_EQ(mail.windows[0].frame, QRectF(260, 160, 600, 400));
    EXPECT_TRUE(mail.windows[0].minimized);
    EXPECT_EQ(mail.windows[0].minSize, QSizeF(200, 100));
    EXPECT_EQ(mail.windows[0].content["color"], platform::Value("#336699"));
    EXPECT_FALSE(s.selfApplication);
    ASSERT_TRUE(s.battery);
    const platform::ValueMap firstSource{{"Current Capacity", 76}, {"Is Charging", false}};
    EXPECT_EQ(s.battery->sources, platform::ValueList{platform::Value(firstSource)});
}

TEST(Scenario, DefaultsWhenLeftOut) {
    const auto parsed = Scenario::parse(withFormat(""));
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->displaysFromQt);
    EXPECT_EQ(parsed->clock.timeZone, "UTC");
    EXPECT_EQ(parsed->clock.locale, "en_US");
    EXPECT_FALSE(parsed->clock.wallTime);
    EXPECT_FALSE(parsed->clock.wallTimeIsNow);
    EXPECT_EQ(parsed->permissions.accessibility, PermissionStatus::granted);
}

TEST(Scenario, NamesAreOnlyNames) {
    for (const char* name : {"../default", "", "default.json", "a/b"}) {
        SCOPED_TRACE(name);
        const auto s = Scenario::named(name);
        ASSERT_FALSE(s);
        EXPECT_TRUE(s.error().contains("is not a scenario name"));
    }
    EXPECT_FALSE(Scenario::named("no-such-scenario"));
}

std::optional<ApplicationState> byIdentifier(const Desktop& d, const char* id) { return d.applicationWithBundleIdentifier(id); }

TEST(Scenario, TheDefaultScenarioDescribesTheStartingDesktop) {
    const auto scenario = Scenario::named("default");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    EXPECT_EQ(scenario->name, "default");
    EXPECT_TRUE(scenario->clock.wallTimeIsNow);
    EXPECT_FALSE(scenario->clock.timeZone);  // the system's
    EXPECT_FALSE(scenario->clock.locale);
    EXPECT_TRUE(scenario->displaysFromQt);

    platform::VirtualClock clock;
    Desktop desktop(clock);
    ASSERT_TRUE(desktop.load(*scenario, SelfState{4321, "com.varomintpro.VaroMintPro", {}, "15.3"}));
    EXPECT_FALSE(desktop.displays().isEmpty());  // the offscreen screen
    EXPECT_EQ(desktop.displays().front().main, true);

    const auto permissions = desktop.permissions();
    for (PermissionStatus p : {permissions.accessibility, permissions.screenRecording, permissions.inputMonitoring,
                               permissions.automation, permissions.calendar, permissions.location})
        EXPECT_EQ(p, PermissionStatus::granted);

    const auto finder = byIdentifier(desktop, "com.apple.finder");
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->windows.size(), 1);

    const auto self = desktop.application(4321);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->bundleIdentifier, "com.varomintpro.VaroMintPro");

    const auto mail = byIdentifier(desktop, "com.apple.mail");
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->windows.size(), 2);
    EXPECT_EQ(std::count_if(mail->windows.begin(), mail->windows.end(), [](auto& w) { return w.minimized; }), 1);

    const auto safari = byIdentifier(desktop, "com.apple.Safari");
    ASSERT_TRUE(safari);
    ASSERT_EQ(safari->windows.size(), 3);
    EXPECT_EQ(std::count_if(safari->windows.begin(), safari->windows.end(), [](auto& w) { return !w.axListed; }), 1);
    EXPECT_EQ(std::count_if(safari->windows.begin(), safari->windows.end(),
                            [](auto& w) { return w.spaces == QList<quint64>{5}; }), 1);

    const auto textEdit = byIdentifier(desktop, "com.apple.TextEdit");
    ASSERT_TRUE(textEdit);
    EXPECT_TRUE(textEdit->windows.isEmpty());
    EXPECT_TRUE(textEdit->reopenCreatesWindow);

    for (const char* id : {"com.apple.dock", "com.apple.notificationcenterui", "com.apple.Terminal"})
        EXPECT_TRUE(byIdentifier(desktop, id)) << id;
}

TEST(Scenario, TheProgramsRealPidWinsOverAScenarioApplication) {
    const auto scenario = Scenario::parse(withFormat(R"("applications": [{"pid": 412, "name": "Mail"}, {"name": "Us"}])"));
    ASSERT_TRUE(scenario);
    platform::VirtualClock clock;
    Desktop desktop(clock);
    ASSERT_TRUE(desktop.load(*scenario, SelfState{412, "com.varomintpro.VaroMintPro", {}, {}}));
    EXPECT_EQ(desktop.self().pid, 412);
    EXPECT_EQ(desktop.application(412)->name, "Us");
    const auto apps = desktop.applications();
    ASSERT_EQ(apps.size(), 2);
    EXPECT_NE(apps[0].pid, 412);
    EXPECT_EQ(apps[0].name, "Mail");

    // A pid the scenario gives itself must not clash.
    const auto clashing = Scenario::parse(withFormat(R"("self": {"pid": 412}, "applications": [{"pid": 412}])"));
    ASSERT_TRUE(clashing);
    const auto loaded = desktop.load(*clashing, SelfState{1, {}, {}, {}});
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), "self.pid: 412 is also the pid of applications[0]");
    EXPECT_EQ(desktop.self().pid, 412);  // unchanged
    EXPECT_EQ(desktop.applications().size(), 2);
}

TEST(Scenario, TwoDisplaysScenario) {
    const auto scenario = Scenario::named("two-displays");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    ASSERT_EQ(scenario->displays.size(), 2);
    EXPECT_TRUE(scenario->displays[0].main);
    EXPECT_FALSE(scenario->displays[1].main);
    EXPECT_EQ(scenario->displays[1].bounds, QRectF(1512, -200, 2560, 1440));
    EXPECT_EQ(scenario->clock.wallTime, QDateTime(QDate(2025, 3, 14), QTime(8, 30), Qt::UTC));
}

}  // namespace
