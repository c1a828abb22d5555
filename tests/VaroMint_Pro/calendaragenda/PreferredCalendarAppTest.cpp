#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/core/ScriptRunner.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace varomint {
namespace {

constexpr char kFantastical[] = "com.flexibits.fantastical2.mac";
constexpr char kOrganizer[] = "org.gnome.Calendar";

// A simulated desktop with calendar applications installed and the calendar file type's handlers.
class PreferredCalendarAppTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(calendarFileContentType().has_value());
        type_ = *calendarFileContentType();
    }

    void install(const QString& id, const QString& path) {
        sim.workspace().setInstalledApplication(id, path);
        sim.bundles().addBundle(platform::Bundle(path, {{QStringLiteral("CFBundleIdentifier"), id}}));
    }
    void handlers(const QStringList& ids) { sim.workspace().setContentTypeHandlers(type_, ids); }

    QStringList opened() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out << e.fields.value(QStringLiteral("url")).toString().value_or(QString());
        return out;
    }
    QStringList launched() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("workspace.openApplication")))
            out << QUrl(e.fields.value(QStringLiteral("url")).toString().value_or(QString())).toLocalFile();
        return out;
    }
    QStringList scripts() {
        sim.exec().runUntilIdle();
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("processes.launch")))
            if (e.fields.value(QStringLiteral("path")).toString().value_or(QString()) == QLatin1StringView(kScriptToolPath)) {
                QStringList argv;
                for (const auto& a : e.fields.value(QStringLiteral("arguments")).list()) argv << a.toString().value_or(QString());
                out << argv.join(u'|');
            }
        return out;
    }

    platform::test::SimScope sim;
    QString type_;
};

const QDateTime kDay(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc());

TEST_F(PreferredCalendarAppTest, TheDefaultCalendarApplicationIsOpenedForADayAndNoScriptRuns) {
    install(kOrganizer, QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"));
    handlers({kOrganizer});
    openPreferredCalendarApp(sim.platform(), kDay);
    EXPECT_EQ(launched(), QStringList{QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop")});
    EXPECT_TRUE(scripts().isEmpty());
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(PreferredCalendarAppTest, FantasticalGetsTheDayInTheUsersTimeZone) {
    install(kFantastical, QStringLiteral("/Applications/Fantastical.app"));
    handlers({kFantastical});
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical2"), QString(kFantastical));
    // 23:30 UTC on the 14th is already the 15th in Tokyo; 00:30 UTC on the 16th is still the
    // 15th in New York.
    sim.clock().setTimeZone(QTimeZone("Asia/Tokyo"));
    openPreferredCalendarApp(sim.platform(), QDateTime(QDate(2026, 12, 14), QTime(23, 30), QTimeZone::utc()));
    sim.clock().setTimeZone(QTimeZone("America/New_York"));
    openPreferredCalendarApp(sim.platform(), QDateTime(QDate(2026, 12, 16), QTime(0, 30), QTimeZone::utc()));
    EXPECT_EQ(opened(), (QStringList{QStringLiteral("x-fantastical2://show/calendar/2026-12-15"),
                                     QStringLiteral("x-fantastical2://show/calendar/2026-12-15")}));

    // The newer scheme wins once it is registered.
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical3"), QString(kFantastical));
    openPreferredCalendarApp(sim.platform(), kDay);
    EXPECT_EQ(opened().last(), QStringLiteral("x-fantastical3://show/calendar/2026-12-15"));
    EXPECT_TRUE(launched().isEmpty());
}

TEST_F(PreferredCalendarAppTest, WithoutADateOrASchemeTheApplicationIsOnlyLaunched) {
    install(kFantastical, QStringLiteral("/Applications/Fantastical.app"));
    install(kOrganizer, QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"));
    handlers({kFantastical, kOrganizer});
    Defaults::standard().set(SettingsKeys::preferredCalendarAppBundleId(), QString(kFantastical));
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical3"), QString(kFantastical));
    openPreferredCalendarApp(sim.platform());  // a widget click
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical3"), std::nullopt);
    openPreferredCalendarApp(sim.platform(), kDay);  // no scheme registered
    Defaults::standard().set(SettingsKeys::preferredCalendarAppBundleId(), QString(kOrganizer));
    openPreferredCalendarApp(sim.platform(), kDay);  // a third application knows no date
    EXPECT_EQ(launched(), (QStringList{QStringLiteral("/Applications/Fantastical.app"),
                                       QStringLiteral("/Applications/Fantastical.app"),
                                       QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop")}));
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(scripts().isEmpty());
}

TEST_F(PreferredCalendarAppTest, ARemovedChoiceFallsBackToTheDefaultThenToTheAddress) {
    install(kOrganizer, QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"));
    handlers({kOrganizer});
    Defaults::standard().set(SettingsKeys::preferredCalendarAppBundleId(), QString(kFantastical));
    EXPECT_EQ(preferredCalendarAppURL(sim.platform(), QString(kFantastical)),
              QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop")));
    openPreferredCalendarApp(sim.platform());
    EXPECT_EQ(launched(), QStringList{QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop")});

    install(kOrganizer, QString());
    handlers({});
    EXPECT_EQ(defaultCalendarAppURL(sim.platform()), std::nullopt);
    install(QStringLiteral("org.example.Agenda"), QStringLiteral("/usr/share/applications/org.example.Agenda.desktop"));
    sim.workspace().setURLSchemeHandler(QStringLiteral("ical"), QStringLiteral("org.example.Agenda"));
    openPreferredCalendarApp(sim.platform(), kDay);
    EXPECT_EQ(opened(), QStringList{QStringLiteral("ical://")}) << "an address the desktop has a handler for";
}

// Where nothing handles calendar files, no calendar application is installed and nothing answers
// the calendar address, the user is told so once the click is over; nothing is opened.
TEST_F(PreferredCalendarAppTest, WithNoCalendarApplicationAtAllTheUserIsToldSo) {
    handlers({});
    sim.workspace().setURLSchemeHandler(QStringLiteral("ical"), std::nullopt);
    sim.modal().answer(1000);
    openPreferredCalendarApp(sim.platform(), kDay);
    EXPECT_TRUE(sim.journal().entries(QStringLiteral("modal.alert")).isEmpty()) << "not inside the click";
    sim.exec().runUntilIdle();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().fields.value(QStringLiteral("message")).toString().value_or(QString()),
              QStringLiteral("No calendar application is installed."));
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(launched().isEmpty());
}

TEST_F(PreferredCalendarAppTest, ARefusedDateAddressLaunchesFantasticalWithoutTheDay) {
    install(kFantastical, QStringLiteral("/Applications/Fantastical.app"));
    handlers({kFantastical});
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical3"), QString(kFantastical));
    sim.workspace().setURLSchemeHandler(QStringLiteral("x-fantastical2"), QString(kFantastical));
    sim.desktop().faults().on(QString(platform::sim::kWorkspaceOpenURL)).fail().times(2);
    EXPECT_FALSE(openInFantastical(sim.platform(), kDay));
    sim.desktop().faults().on(QString(platform::sim::kWorkspaceOpenURL)).fail().times(2);
    openPreferredCalendarApp(sim.platform(), kDay);
    EXPECT_EQ(launched(), QStringList{QStringLiteral("/Applications/Fantastical.app")});
}

}  // namespace
}  // namespace varomint
