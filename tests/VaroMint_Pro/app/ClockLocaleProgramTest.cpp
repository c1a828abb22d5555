// The clock and calendar widgets of the running program write the time of day as the locale of
// the environment it starts in does. The system locale is read once per process, so each locale
// runs the program's case below in a new run of this test program with LANG set.

#include "DockProgramFixture.h"

#include "VaroMint_Pro/calendar/tile/CalendarWidgetContent.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"

#include "Platform/exec/VirtualClock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <chrono>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Set for the run that does the program's case: "24" or "12", the hour cycle it must show.
constexpr const char* kExpectedHourCycle = "VAROMINT_EXPECTED_HOUR_CYCLE";

// A calendar file with one event at 16:30 on the desk's day, in a folder of the test's own.
struct ReviewCalendar {
    QTemporaryDir dir;
    QString path = dir.filePath(u"review.ics"_s);
    ReviewCalendar() {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//VaroMint tests//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:review\r\nSUMMARY:Review\r\n"
                   "DTSTART:20260314T163000\r\nDTEND:20260314T173000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    static platform::sim::SimPlatform::Options options(const QString& path) {
        platform::sim::SimPlatform::Options o;
        o.calendarSources = {path};
        return o;
    }
};

// The program on the desk on Saturday, March 14, 2026 at 15:04 UTC with a new clock, which has
// no settings of its own, and a wide calendar beside Mail. Nothing sets the program's locale.
class ClockLocaleProgramTest : protected ReviewCalendar, public DockProgramTest {
protected:
    ClockLocaleProgramTest() : DockProgramTest(options(path)) {
        set(varomint::SettingsKeys::calendarSources(), QList<QString>{path});
        sim.clock().setTimeZone(QTimeZone("UTC"));
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 14), QTime(15, 4, 5), QTimeZone::utc()));
        QList<varomint::DockItem> pinned{app("com.apple.mail", "Mail")};
        for (const auto& [id, type, slot] : {std::tuple{"clock", "clock", varomint::WidgetStackSlotSize::single},
                                             std::tuple{"calendar", "calendar", varomint::WidgetStackSlotSize::triple}}) {
            varomint::WidgetStackConfig stack;
            stack.id = QString::fromLatin1(id);
            stack.slotSize = slot;
            stack.widgetInstances.append({.id = stack.id + u"-1"_s, .typeId = QString::fromLatin1(type)});
            withProfiles([stack](varomint::DockProfileManager& profiles) { profiles.stackEdits().addWidgetStack(stack); });
            pinned.append(varomint::DockItem::WidgetStackReference{stack.id});
        }
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", pinned)});
            profiles.setActiveProfile(u"home"_s);
        });
    }

    template <typename Content>
    Content* content(const QString& id) {
        varomint::WidgetStackView* view = stackTile(id);
        return view ? view->findChild<Content*>() : nullptr;
    }
};

// Run only by the test below, in a process of its own with the locale under test.
TEST_F(ClockLocaleProgramTest, DISABLED_TheClockAndTheCalendarShowTheEnvironmentsHourCycle) {
    const QByteArray hours = qgetenv(kExpectedHourCycle);
    ASSERT_TRUE(hours == "24" || hours == "12") << "run by ClockLocaleEnvironmentTest";
    launch();
    sim.exec().advance(2s);
    settle();
    sim.processQtEvents();
    auto* clock = content<varomint::ClockWidgetContent>(u"clock"_s);
    auto* calendar = content<varomint::CalendarWidgetContent>(u"calendar"_s);
    ASSERT_TRUE(clock && calendar);
    const QStringList events = calendar->texts();
    ASSERT_TRUE(events.contains(u"Review"_s)) << events.join(u'|').toStdString();
    const QString review = events.value(events.indexOf(u"Review"_s) + 1);
    if (hours == "24") {
        EXPECT_TRUE(clock->settings().use24Hour);
        EXPECT_EQ(clock->texts(), QStringList{u"15:04"_s});
        EXPECT_TRUE(review.contains(u"16:30"_s)) << review.toStdString();
        EXPECT_FALSE(review.contains(u"PM"_s)) << review.toStdString();
    } else {
        EXPECT_FALSE(clock->settings().use24Hour);
        EXPECT_EQ(clock->texts(), (QStringList{u"3:04"_s, u"PM"_s}));
        EXPECT_TRUE(review.contains(u"4:30\u202fPM"_s) || review.contains(u"4:30 PM"_s)) << review.toStdString();
    }
    if (varomint::DockContainerView* c = container(mainKey()))
        savePicture(*c->window(), u"clock-locale-"_s + QString::fromLatin1(hours));
}

TEST(ClockLocaleEnvironmentTest, TheClockAndTheCalendarFollowTheLocaleOfTheEnvironment) {
    const struct {
        const char* lang;
        const char* hours;
    } cases[] = {{"C.UTF-8", "24"}, {"en_US.UTF-8", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LC_TIME", "LANGUAGE"}) environment.remove(QString::fromLatin1(variable));
        environment.insert(u"LANG"_s, QString::fromLatin1(c.lang));
        // The calendar's floating times and "today" are the process's local time.
        environment.insert(u"TZ"_s, u"UTC"_s);
        environment.insert(QString::fromLatin1(kExpectedHourCycle), QString::fromLatin1(c.hours));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {u"--gtest_filter=ClockLocaleProgramTest.DISABLED_*"_s, u"--gtest_also_run_disabled_tests"_s});
        ASSERT_TRUE(run.waitForStarted());
        // Only a guard against a hang.
        ASSERT_TRUE(run.waitForFinished(180000));
        const QByteArray output = run.readAll();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

}  // namespace
