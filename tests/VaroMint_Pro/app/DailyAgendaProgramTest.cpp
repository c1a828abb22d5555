#include "DockProgramFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/PermissionState.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanel.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaWidgetContent.h"
#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "support/PointerEvents.h"

#include <QDir>
#include <QUrl>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <chrono>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A folder of calendar files, made before the program's platform so that it can name them.
struct CalendarFolder {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }
};

const QDate kToday(2026, 3, 14);
QString utc(int hour, int minute = 0) {
    return QDateTime(kToday, QTime(hour, minute)).toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}
QByteArray calendar(const QList<std::tuple<const char*, int, int>>& events) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nCOLOR:teal\r\n";
    for (const auto& [title, from, to] : events)
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nSUMMARY:%1\r\nDTSTART:%2\r\nDTEND:%3\r\nEND:VEVENT\r\n")
                    .arg(QLatin1String(title), utc(from), utc(to))
                    .toUtf8();
    return text + "END:VCALENDAR\r\n";
}

// The program with a daily agenda stack two slots wide beside Mail, at noon on a Saturday.
class DailyAgendaProgramTest : protected CalendarFolder, public DockProgramTest {
protected:
    explicit DailyAgendaProgramTest(bool fromFiles = true) : DockProgramTest(options(fromFiles ? path("work.ics") : QString())) {
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("agenda");
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        stack.widgetInstances.append({.id = QStringLiteral("agenda-1"), .typeId = QStringLiteral("dailyAgenda")});
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        if (fromFiles) set(varomint::SettingsKeys::calendarSources(), QList<QString>{path("work.ics")});
        sim.clock().setWallTime(QDateTime(kToday, QTime(12, 0)));
        // Widgets open their panels where the pointer rests.
        set(varomint::SettingsKeys::hoverToActivate(), true);
        set(varomint::SettingsKeys::hoverActivateExcludedCategories(), QSet<QString>{});
    }

    static platform::sim::SimPlatform::Options options(const QString& file) {
        platform::sim::SimPlatform::Options o;
        if (!file.isEmpty()) o.calendarSources = {file};
        return o;
    }

    bool write(const char* name, const QByteArray& text) {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    }
    void start() {
        launch();
        sim.exec().advance(2s);
        settle();
    }

    varomint::WidgetStackView* stackTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"agenda" && view->isVisible()) return view;
        return nullptr;
    }
    varomint::DailyAgendaWidgetContent* tileContent() {
        varomint::WidgetStackView* view = stackTile();
        return view ? view->findChild<varomint::DailyAgendaWidgetContent*>() : nullptr;
    }
    void hoverTile() {
        varomint::WidgetStackView* view = stackTile();
        ASSERT_TRUE(view);
        restPointerOn(*view);
        sim.exec().advance(1s);
        settle();
    }
    void click(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            pointer::send(widget, type, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
            settle();
        }
    }
    varomint::DailyAgendaPanel* panel() {
        varomint::PanelCoordinator& panels = this->panels();
        return panels.currentlyDisplayedID() ? panels.window().findChild<varomint::DailyAgendaPanel*>() : nullptr;
    }
    QStringList journalled(const char* kind, const char* field) {
        QStringList out;
        for (const auto& e : sim.journal().entries(QLatin1String(kind)))
            out << e.fields.value(QLatin1String(field)).toString().value_or(QString());
        return out;
    }
};

TEST_F(DailyAgendaProgramTest, TheTileAndPanelShowTodayFromTheCalendarFileAndFollowItsChanges) {
    ASSERT_TRUE(write("work.ics", calendar({{"Standup", 9, 10}, {"Lunch", 11, 13}, {"Review", 15, 16}})));
    start();
    varomint::DailyAgendaWidgetContent* tile = tileContent();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->layout(), varomint::DailyAgendaWidgetContent::Layout::wide);
    EXPECT_EQ(tile->countText(), QStringLiteral("2"));
    const auto rows = tile->visibleEvents();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, u"Lunch");
    EXPECT_EQ(varomint::DailyAgendaWidgetContent::timeLabel(rows[0], sim.platform().clock().now()), u"Now");
    EXPECT_EQ(rows[0].calendarColor, QColor(0, 128, 128)) << "the file's own colour";

    // An editor saves the file: the tile reads the day again.
    ASSERT_TRUE(write("work.ics", calendar({{"Standup", 9, 10}, {"Lunch", 11, 13}, {"Review", 15, 16}, {"Gym", 18, 19}})));
    sim.folderWatcher().touch(dir.path());
    settle();
    EXPECT_EQ(tile->countText(), QStringLiteral("3"));

    hoverTile();
    varomint::DailyAgendaPanel* shown = panel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("widgetStack-agenda"));
    EXPECT_EQ(shown->summaryLabel()->text(), QStringLiteral("3 of 4 events left"));
    const auto eventRows = shown->findChildren<varomint::CalendarEventRow*>();
    ASSERT_EQ(eventRows.size(), 4);
    EXPECT_TRUE(eventRows[0]->isOver()) << "a finished event stays listed, dimmed";
    EXPECT_TRUE(eventRows[1]->isHappeningNow());
    EXPECT_EQ(shown->findChildren<varomint::CalendarAccessDeniedRow*>().size(), 0);

    // Two hours later the panel, still open, reads a change with the clock of then.
    sim.clock().setWallTime(QDateTime(kToday, QTime(17, 0)));
    ASSERT_TRUE(write("work.ics", calendar({{"Standup", 9, 10}, {"Lunch", 11, 13}, {"Review", 15, 16}})));
    sim.folderWatcher().touch(dir.path());
    settle();
    EXPECT_EQ(shown->summaryLabel()->text(), QStringLiteral("All done for today"));
}

TEST_F(DailyAgendaProgramTest, NamingOtherCalendarFilesInTheSettingsRefillsTheTile) {
    ASSERT_TRUE(write("work.ics", calendar({{"Review", 15, 16}})));
    ASSERT_TRUE(write("home.ics", calendar({{"Dinner", 19, 21}, {"Film", 21, 23}})));
    start();
    varomint::DailyAgendaWidgetContent* tile = tileContent();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->countText(), QStringLiteral("1"));
    set(varomint::SettingsKeys::calendarSources(), QList<QString>{path("home.ics")});
    settle();
    EXPECT_EQ(tile->countText(), QStringLiteral("2"));
}

TEST_F(DailyAgendaProgramTest, AClickOpensTheUsersCalendarApplication) {
    ASSERT_TRUE(write("work.ics", calendar({{"Review", 15, 16}})));
    const QString entry = QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop");
    sim.workspace().setInstalledApplication(QStringLiteral("org.gnome.Calendar"), entry);
    sim.bundles().addBundle(platform::Bundle(entry, {{QStringLiteral("CFBundleIdentifier"), QStringLiteral("org.gnome.Calendar")}}));
    sim.workspace().setContentTypeHandlers(QStringLiteral("text/calendar"), {QStringLiteral("org.gnome.Calendar")});
    start();
    varomint::WidgetStackView* view = stackTile();
    ASSERT_TRUE(view);
    click(*view);
    EXPECT_EQ(journalled("workspace.openApplication", "url"), QStringList{QUrl::fromLocalFile(entry).toString()});
    EXPECT_TRUE(journalled("workspace.openURL", "url").isEmpty());
}

// The desktop's own calendars, to which the user refused access.
class DailyAgendaDeniedProgramTest : public DailyAgendaProgramTest {
protected:
    DailyAgendaDeniedProgramTest() : DailyAgendaProgramTest(false) {
        platform::sim::PermissionState permissions = sim.desktop().permissions();
        permissions.calendar = platform::sim::PermissionStatus::denied;
        sim.desktop().setPermissions(permissions);
    }
};

TEST_F(DailyAgendaDeniedProgramTest, RefusedAccessShowsTheRowThatLeadsToThePrivacySettings) {
    start();
    varomint::DailyAgendaWidgetContent* tile = tileContent();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->emptyStateText(), QStringLiteral("No calendar access"));
    hoverTile();
    varomint::DailyAgendaPanel* shown = panel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->summaryLabel()->text(), QStringLiteral("Calendar access needed"));
    const auto denied = shown->findChildren<varomint::CalendarAccessDeniedRow*>();
    ASSERT_EQ(denied.size(), 1);
    click(*denied.front());
    EXPECT_EQ(journalled("workspace.openURL", "url"),
              QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars")});
    EXPECT_EQ(panel(), shown) << "the row leaves the panel open";
}

// Without the power to read any file whatever its permissions, on this thread, until it goes:
// the tests run as root, who is otherwise never refused a file.
class WithoutReadOverride {
public:
    WithoutReadOverride() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        ok_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutReadOverride() {
        if (ok_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;
    bool ok() const { return ok_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

// The calendar file the user named is there but may not be read.
class DailyAgendaUnreadableProgramTest : public DailyAgendaProgramTest {
protected:
    DailyAgendaUnreadableProgramTest() {
        EXPECT_TRUE(write("work.ics", calendar({{"Stand-up", 9, 10}})));
        EXPECT_TRUE(QFile::setPermissions(path("work.ics"), QFileDevice::Permissions{}));
    }
    WithoutReadOverride refused;
};

TEST_F(DailyAgendaUnreadableProgramTest, TheAccessRowNamesTheUnreadableFileAndShowsItInTheFileManager) {
    ASSERT_TRUE(refused.ok());
    QFile probe(path("work.ics"));
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "the file cannot be read";
    start();
    hoverTile();
    varomint::DailyAgendaPanel* shown = panel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->summaryLabel()->text(), QStringLiteral("Calendar access needed"));
    const auto denied = shown->findChildren<varomint::CalendarAccessDeniedRow*>();
    ASSERT_EQ(denied.size(), 1);
    EXPECT_EQ(denied.front()->titleLabel()->text(), QStringLiteral("Calendar files cannot be read"));
    EXPECT_TRUE(denied.front()->detailLabel()->text().contains(path("work.ics"))) << qPrintable(denied.front()->detailLabel()->text());
    EXPECT_FALSE(denied.front()->detailLabel()->text().contains(u"System Settings"));
    // A section added to the shown panel appears with the next turn of the event loop.
    sim.processQtEvents();
    EXPECT_TRUE(denied.front()->isVisibleTo(&panels().window())) << "the row shows in the open panel";
    savePicture(*denied.front(), QStringLiteral("calendar-access-row-unreadable-file"));
    sim.journal().clear();
    click(*denied.front());
    EXPECT_EQ(journalled("workspace.openURL", "url"), QStringList{}) << "no settings page can grant it";
    EXPECT_EQ(journalled("workspace.revealFiles", "url"), QStringList{QUrl::fromLocalFile(path("work.ics")).toString()});
    EXPECT_EQ(panel(), shown) << "the row leaves the panel open";
}

}  // namespace
