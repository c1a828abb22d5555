// The calendar widget of the running program, reading calendar files from the user's folder.

#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/calendar/panel/CalendarDayCell.h"
#include "VaroMint_Pro/calendar/panel/CalendarMonthView.h"
#include "VaroMint_Pro/calendar/panel/CalendarPanel.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/calendar/tile/CalendarWidgetContent.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"
#include "VaroMint_Pro/core/ScriptRunner.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "support/PointerEvents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Copies of the fixture calendars in a folder of the test's own, made before the desktop that
// reads them.
struct CalendarFiles {
    QLocale previousLocale;
    QTemporaryDir dir;
    QStringList paths;
    CalendarFiles() {
        for (const char* name : {"recurring.ics", "allday.ics", "tokyo.ics"}) {
            const QString target = dir.filePath(QString::fromLatin1(name));
            EXPECT_TRUE(QFile::copy(QStringLiteral(VAROMINT_FIXTURES_DIR "/calendar/") + QString::fromLatin1(name), target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
            paths.append(target);
        }
    }
    static platform::sim::SimPlatform::Options options(const QStringList& paths) {
        platform::sim::SimPlatform::Options o;
        o.calendarSources = paths;
        return o;
    }
};

// The program on the desk on Saturday, March 14, 2026 at noon, with a wide calendar stack
// beside Mail.
class CalendarProgramTest : protected CalendarFiles, public DockProgramTest {
protected:
    CalendarProgramTest() : DockProgramTest(options(paths)) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The program hands the named files to the calendars from its setting.
        set(varomint::SettingsKeys::calendarSources(), QList<QString>(paths));
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("calendar-stack");
        stack.slotSize = varomint::WidgetStackSlotSize::triple;
        stack.widgetInstances.append({.id = QStringLiteral("calendar-1"), .typeId = QStringLiteral("calendar")});
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        // The desktop's calendar application opens calendar files.
        sim.workspace().setInstalledApplication(kCalendarId, kCalendarEntry);
        sim.bundles().addBundle(platform::Bundle(kCalendarEntry, {{QStringLiteral("CFBundleIdentifier"), kCalendarId}}));
        if (const std::optional<QString> type = varomint::calendarFileContentType())
            sim.workspace().setContentTypeHandlers(*type, {kCalendarId});
    }

    const QString kCalendarId = QStringLiteral("org.gnome.Calendar");
    const QString kCalendarEntry = QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop");

    // The panel held open from the tile, `day` selected by a first tap on it; null when none opens.
    varomint::CalendarPanel* panelWithSelectedDay(QDate day) {
        launch();
        advance(2s);
        holdOnTile();
        varomint::CalendarPanel* open = panel();
        if (open) open->monthView()->tapDay(day);
        return open;
    }
    // The applications the program opened.
    QStringList openedApplications() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("workspace.openApplication")))
            out << QUrl(e.fields.value(QStringLiteral("url")).toString().value_or(QString())).toLocalFile();
        return out;
    }
    // The lines of each script run, joined.
    QStringList scripts() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("processes.launch")))
            if (e.fields.value(QStringLiteral("path")).toString().value_or(QString()) ==
                QLatin1StringView(varomint::kScriptToolPath)) {
                QStringList argv;
                for (const auto& a : e.fields.value(QStringLiteral("arguments")).list())
                    if (const QString arg = a.toString().value_or(QString()); arg != u"-e") argv << arg;
                out << argv.join(u'|');
            }
        return out;
    }

    ~CalendarProgramTest() override { QLocale::setDefault(previousLocale); }

    void advance(platform::Duration d) {
        sim.exec().advance(d);
        settle();
        sim.processQtEvents();
    }
    varomint::WidgetStackView* stackView() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"calendar-stack" && view->isVisible()) return view;
        return nullptr;
    }
    varomint::CalendarWidgetContent* tile() {
        varomint::WidgetStackView* view = stackView();
        return view ? view->findChild<varomint::CalendarWidgetContent*>() : nullptr;
    }
    varomint::CalendarPanel* panel() {
        auto& panels = this->panels();
        return panels.currentlyDisplayedID() ? panels.window().findChild<varomint::CalendarPanel*>() : nullptr;
    }
    // The pointer rests on the tile and holds the button down until the panel opens.
    void holdOnTile() {
        varomint::WidgetStackView* view = stackView();
        ASSERT_TRUE(view);
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        pointer::enter(*view, at);
        pointer::press(*view, at);
        advance(1s);
        pointer::release(*view, at);
        advance(100ms);
    }
    static QList<int> markedDays(const varomint::CalendarPanel& p) {
        QList<int> days;
        for (const std::optional<QDate>& day : p.monthView()->monthDays())
            if (day && p.monthView()->cell(*day)->showsEventMark()) days.append(day->day());
        return days;
    }
    static QStringList listed(const varomint::CalendarPanel& p) {
        QStringList titles;
        if (p.section() != varomint::CalendarPanel::Section::events) return titles;
        for (const auto* row : p.sectionView()->findChildren<varomint::CalendarEventRow*>())
            titles.append(row->event().title.value_or(QString()));
        return titles;
    }
    void save(const QString& name) {
        if (varomint::test::pictureFolder().isEmpty()) return;
        advance(1s);
        const auto write = [&](QWidget& widget, const QString& part) { savePicture(widget, name + part); };
        if (varomint::DockContainerView* c = container(mainKey())) write(*c->window(), QStringLiteral("-dock"));
        if (tile()) write(*tile(), QStringLiteral("-tile"));
        if (panels().currentlyDisplayedID())
            write(panels().window(), QStringLiteral("-panel"));
    }
    void appendEvent(const QString& path, const QString& event) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(QStringLiteral("END:VCALENDAR"), event + QStringLiteral("END:VCALENDAR"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        sim.folderWatcher().touch(path);
    }
};

TEST_F(CalendarProgramTest, TheTileAndTheMonthShowTheCalendarFilesAndFollowTheirChanges) {
    launch();
    advance(2s);
    varomint::CalendarWidgetContent* shown = tile();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->layout(), varomint::CalendarWidgetContent::Layout::wide);
    // Monday the 16th is left out of the weekly stand-up; Wednesday's extra one comes first.
    const QStringList texts = shown->texts();
    ASSERT_GE(texts.size(), 6) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts[2], "Stand-up");
    EXPECT_TRUE(texts[3].startsWith(u"Wed, Mar 18 · ")) << texts[3].toStdString();
    EXPECT_EQ(texts[4], "Tokyo breakfast");

    holdOnTile();
    varomint::CalendarPanel* open = panel();
    ASSERT_TRUE(open) << "the calendar panel opens from the tile";
    EXPECT_EQ(open->monthView()->title(), "March 2026");
    // The weekly stand-up with its moved, left-out and extra dates; the three daily
    // occurrences; the first day of the trip only; the yearly birthday; the Tokyo breakfast on
    // the local day it falls on. Today is selected and shows no dot.
    const QTimeZone tokyo("Asia/Tokyo");
    QList<int> expected{2, 5, 9, 10, 11, 12, 18, 23, 30};
    for (const QTime t : {QTime(8, 0), QTime(8, 30)}) {
        const int day = QDateTime(QDate(2026, 3, 20), t, tokyo).toLocalTime().date().day();
        if (!expected.contains(day)) expected.append(day);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(markedDays(*open), expected);
    open->monthView()->tapDay(QDate(2026, 3, 23));
    EXPECT_EQ(listed(*open), QStringList({"Stand-up (moved)"}));
    save(QStringLiteral("calendar-program-open"));

    // Dinner tonight is added on disk: the tile shows it at once; the panel, which does not
    // follow the calendar while open, on its next month change.
    appendEvent(paths[2], QStringLiteral("BEGIN:VEVENT\r\nUID:dinner\r\nSUMMARY:Dinner\r\n"
                                         "DTSTART:20260314T190000\r\nDTEND:20260314T210000\r\nEND:VEVENT\r\n"));
    advance(100ms);
    ASSERT_TRUE(tile());
    EXPECT_EQ(tile()->texts().value(2), "Dinner");
    EXPECT_TRUE(tile()->texts().value(3).startsWith(u"Today · ")) << tile()->texts().value(3).toStdString();
    ASSERT_EQ(panel(), open);
    open->monthView()->tapDay(QDate(2026, 3, 14));
    EXPECT_TRUE(listed(*open).isEmpty());
    open->monthView()->changeMonth(1);
    open->monthView()->changeMonth(-1);
    EXPECT_EQ(listed(*open), QStringList({"Dinner"}));
    save(QStringLiteral("calendar-program-changed"));
}

// A NUL byte in a calendar file ends only its own line: the event it lies in and the events
// after it still show.
TEST_F(CalendarProgramTest, ANulByteInACalendarFileHidesNothingButTheRestOfItsLine) {
    launch();
    advance(2s);
    appendEvent(paths[2], QStringLiteral("BEGIN:VEVENT\r\nUID:dinner\r\nSUMMARY:Dinner\r\nX-NOTE:a") + QChar(0) +
                              QStringLiteral("b\r\nDTSTART:20260314T190000\r\nDTEND:20260314T210000\r\nEND:VEVENT\r\n"
                                             "BEGIN:VEVENT\r\nUID:dessert\r\nSUMMARY:Dessert\r\n"
                                             "DTSTART:20260314T213000\r\nDTEND:20260314T220000\r\nEND:VEVENT\r\n"));
    advance(100ms);
    ASSERT_TRUE(tile());
    const QStringList texts = tile()->texts();
    EXPECT_EQ(texts.value(2), "Dinner") << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.value(4), "Dessert") << texts.join(u'|').toStdString();
}

TEST_F(CalendarProgramTest, ASecondTapOnTheSelectedDayClosesThePanelAndOpensTheCalendarApp) {
    varomint::CalendarPanel* open = panelWithSelectedDay(QDate(2026, 3, 23));
    ASSERT_TRUE(open);
    EXPECT_TRUE(openedApplications().isEmpty()) << "the first tap only selects the day";
    varomint::CalendarDayCell* day = open->monthView()->cell(QDate(2026, 3, 23));
    ASSERT_TRUE(day);
    // A real click on the cell, through the panel's window.
    const QPointF at = QRectF(day->rect()).center();
    pointer::click(*day, at);
    advance(1s);
    EXPECT_EQ(panels().currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(openedApplications(), QStringList{kCalendarEntry});
    EXPECT_TRUE(scripts().isEmpty()) << "no script tool of another system is run";
}

// With no calendar application at all, the second tap says so instead of doing nothing.
TEST_F(CalendarProgramTest, ASecondTapWithNoCalendarApplicationSaysThatNoneIsInstalled) {
    sim.workspace().setInstalledApplication(kCalendarId, QString());
    if (const std::optional<QString> type = varomint::calendarFileContentType())
        sim.workspace().setContentTypeHandlers(*type, {});
    varomint::CalendarPanel* open = panelWithSelectedDay(QDate(2026, 3, 23));
    ASSERT_TRUE(open);
    varomint::CalendarDayCell* day = open->monthView()->cell(QDate(2026, 3, 23));
    ASSERT_TRUE(day);
    sim.modal().answer(1000);
    pointer::click(*day, QRectF(day->rect()).center());
    advance(1s);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().fields.value(QStringLiteral("message")).toString().value_or(QString()),
              QStringLiteral("No calendar application is installed."));
    EXPECT_TRUE(openedApplications().isEmpty());
}

}  // namespace
