#include "../exec/ExecutorHarness.h"

#include "Platform/calendar/IcalCalendarStore.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/sim/SimSystemLog.h"
#include "Platform/watch/InotifyFolderWatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace platform::testing {
namespace {

using namespace std::chrono_literals;

QDateTime utc(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); }

QByteArray event(const char* uid, const char* start) {
    return QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:") + uid + "\nSUMMARY:" + uid +
           "\nDTSTART:" + start + "\nDURATION:PT1H\nEND:VEVENT\nEND:VCALENDAR\n";
}

class IcalCalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    bool write(const QString& name, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }
    IcalCalendarStore store(QStringList sources = {}, qint64 maxFileBytes = 8 * 1024 * 1024) {
        return IcalCalendarStore({path("evolution"), sources, maxFileBytes}, watcher, log);
    }
    std::vector<std::pair<QString, QString>> titlesAndCalendars(CalendarDatabase& db) {
        std::vector<std::pair<QString, QString>> out;
        for (const auto& e : db.events(utc("2026-01-01T00:00:00Z"), utc("2026-02-01T00:00:00Z")))
            out.emplace_back(e.title.value_or(QString()), e.calendar);
        return out;
    }

    QTemporaryDir dir;
    RealHarness harness;
    InotifyFolderWatcher watcher{harness.exec().main()};
    sim::SimSystemLog log;
};

TEST_F(IcalCalendarStoreTest, ReadsEvolutionCalendarsNamedFilesAndFoldersOfFiles) {
    ASSERT_TRUE(write("evolution/system/calendar.ics", event("evolution", "20260110T090000Z")));
    ASSERT_TRUE(write("evolution/empty/other.ics", event("not-a-calendar", "20260110T090000Z")));
    ASSERT_TRUE(write("work.ics", event("named", "20260105T090000Z")));
    ASSERT_TRUE(write("vdir/a.ics", event("vdir-a", "20260120T090000Z")));
    ASSERT_TRUE(write("vdir/b.ics", event("vdir-b", "20260102T090000Z")));
    ASSERT_TRUE(write("vdir/notes.txt", event("not-ics", "20260102T090000Z")));
    auto s = store({path("work.ics"), path("vdir"), path("missing.ics")});
    EXPECT_EQ(s.authorizationStatus(), CalendarAuthorization::fullAccess);
    const auto db = s.newDatabase();
    const std::vector<std::pair<QString, QString>> expected = {
        {"vdir-b", "vdir"}, {"named", "work"}, {"evolution", "system"}, {"vdir-a", "vdir"}};
    EXPECT_EQ(titlesAndCalendars(*db), expected);
}

TEST_F(IcalCalendarStoreTest, AccessFollowsWhetherTheFilesCanBeRead) {
    EXPECT_EQ(store().authorizationStatus(), CalendarAuthorization::notDetermined);
    ASSERT_TRUE(QDir().mkpath(path("evolution/system/calendar.ics")));  // a folder is no calendar
    EXPECT_EQ(store().authorizationStatus(), CalendarAuthorization::notDetermined);
    ASSERT_TRUE(write("locked.ics", event("locked", "20260110T090000Z")));
    ASSERT_TRUE(QFile::setPermissions(path("locked.ics"), QFileDevice::WriteOwner));
    if (::geteuid() != 0) {  // root reads every file
        EXPECT_EQ(store({path("locked.ics")}).authorizationStatus(), CalendarAuthorization::denied);
    }
    ASSERT_TRUE(write("open.ics", event("open", "20260110T090000Z")));
    auto s = store({path("locked.ics"), path("open.ics")});
    EXPECT_EQ(s.authorizationStatus(), CalendarAuthorization::fullAccess);
    auto answer = spawn(harness.exec().main(), s.requestFullAccess());
    ASSERT_TRUE(harness.driveUntil([&] { return answer.isDone(); }, 2s));
    EXPECT_EQ(answer.value(), Result<bool>(true));
}

TEST_F(IcalCalendarStoreTest, AnOversizedFileIsSkippedWithALogLine) {
    const QByteArray big = event("big", "20260110T090000Z");
    ASSERT_TRUE(write("big.ics", big));
    ASSERT_TRUE(write("small.ics", event("s", "20260110T090000Z")));
    auto s = store({path("big.ics"), path("small.ics")}, QByteArray(event("s", "20260110T090000Z")).size());
    const auto db = s.newDatabase();
    const std::vector<std::pair<QString, QString>> expected = {{"s", "small"}};
    EXPECT_EQ(titlesAndCalendars(*db), expected);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].type, SystemLog::Type::debug);
    EXPECT_TRUE(lines[0].text.contains(QLatin1String("big.ics")));
}

TEST_F(IcalCalendarStoreTest, ABrokenEventIsLoggedAndTheOthersStay) {
    QFile broken(QStringLiteral(VAROMINT_FIXTURES_DIR "/calendar/broken.ics"));
    auto s = store({broken.fileName()});
    const auto db = s.newDatabase();
    const std::vector<std::pair<QString, QString>> expected = {{"Good", "broken"}};
    EXPECT_EQ(titlesAndCalendars(*db), expected);
    EXPECT_FALSE(log.lines().isEmpty());
}

TEST_F(IcalCalendarStoreTest, EvolutionsFirstCalendarIsReportedAndThenWatched) {
    ASSERT_TRUE(QDir().mkpath(path("share")));
    IcalCalendarStore s({path("share/evolution/calendar"), {}, 1024 * 1024}, watcher, log);
    const auto db = s.newDatabase();
    int changes = 0;
    // A receiver that queries at once, inside the report.
    auto subscription = db->onChanged([&] {
        ++changes;
        titlesAndCalendars(*db);
    });
    // One folder level at a time, each reported and watched in turn.
    for (const char* folder : {"share/evolution", "share/evolution/calendar", "share/evolution/calendar/system"}) {
        SCOPED_TRACE(folder);
        const int before = changes;
        ASSERT_TRUE(QDir().mkdir(path(folder)));
        ASSERT_TRUE(harness.driveUntil([&] { return changes > before; }, 2s));
    }
    const int before = changes;
    ASSERT_TRUE(write("share/evolution/calendar/system/calendar.ics", event("second", "20260110T090000Z")));
    EXPECT_TRUE(harness.driveUntil([&] { return changes > before; }, 2s));
    EXPECT_EQ(titlesAndCalendars(*db), (std::vector<std::pair<QString, QString>>{{"second", "system"}}));
}

TEST_F(IcalCalendarStoreTest, AChangeOnDiskIsReported) {
    ASSERT_TRUE(write("evolution/system/calendar.ics", event("a", "20260110T090000Z")));
    ASSERT_TRUE(write("named/work.ics", event("b", "20260110T090000Z")));
    auto s = store({path("named/work.ics")});
    const struct {
        const char* name;
        std::function<bool()> change;
    } cases[] = {
        {"an Evolution calendar rewritten", [&] { return write("evolution/system/calendar.ics", event("c", "20260111T090000Z")); }},
        {"an Evolution calendar added", [&] { return write("evolution/new/calendar.ics", event("d", "20260112T090000Z")); }},
        {"a named file replaced by rename",
         [&] { return write("named/.work.tmp", event("e", "20260113T090000Z")) && ::rename(qPrintable(path("named/.work.tmp")), qPrintable(path("named/work.ics"))) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A database of its own, so that no late report of an earlier change counts here.
        const auto db = s.newDatabase();
        bool changed = false;
        auto subscription = db->onChanged([&] { changed = true; });
        ASSERT_TRUE(c.change());
        EXPECT_TRUE(harness.driveUntil([&] { return changed; }, 2s));
    }
}

TEST_F(IcalCalendarStoreTest, NewNamedSourcesAreReadWatchedAndReported) {
    ASSERT_TRUE(write("old/work.ics", event("old", "20260110T090000Z")));
    ASSERT_TRUE(write("new/home.ics", event("new", "20260111T090000Z")));
    auto s = store({path("old/work.ics")});
    const auto db = s.newDatabase();
    int reports = 0;
    auto subscription = db->onChanged([&] { ++reports; });

    s.setNamedSources({path("new")});
    EXPECT_EQ(reports, 1);
    const std::vector<std::pair<QString, QString>> expected = {{"new", "new"}};
    EXPECT_EQ(titlesAndCalendars(*db), expected);
    s.setNamedSources({path("new")});
    EXPECT_EQ(reports, 1) << "the same list changes nothing";

    // The new folder is watched, the old one no longer.
    ASSERT_TRUE(write("new/.home.tmp", event("newer", "20260112T090000Z")));
    ASSERT_EQ(::rename(qPrintable(path("new/.home.tmp")), qPrintable(path("new/home.ics"))), 0);
    EXPECT_TRUE(harness.driveUntil([&] { return reports >= 2; }, 2s));
    s.setNamedSources({});
    EXPECT_EQ(s.authorizationStatus(), CalendarAuthorization::notDetermined);
    EXPECT_TRUE(titlesAndCalendars(*db).empty());
}

}  // namespace
}  // namespace platform::testing
