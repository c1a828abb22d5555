#include "VaroMint_Pro/settings/AutomaticBackupScheduler.h"

#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/codec/Plist.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimBundles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;
using platform::Value;
using platform::ValueMap;
using varomint::AutomaticBackupScheduler;

namespace {

// The desktop's wall clock starts at 2025-01-01T00:00:00Z, in UTC.
class AutomaticBackupSchedulerTest : public varomint::test::DebugLogFixture {
protected:
    AutomaticBackupSchedulerTest() {
        sim.bundles().setMainBundle(platform::Bundle(
            QStringLiteral("/Applications/VaroMint Pro.app"),
            {{"CFBundleIdentifier", "com.varomintpro.VaroMintPro"}, {"CFBundleShortVersionString", "2.4.1"}}));
        setting("dockIconSize", 48.0);
    }

    void setting(const QString& key, const Value& value) { sim.platform().defaults().standard().set(key, value); }
    Value stored(const QString& key) { return sim.platform().defaults().standard().object(key); }

    QDateTime now() { return sim.platform().clock().now(); }
    QDateTime start() { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); }

    QString folder() { return scheduler.backupsFolderURL(); }
    QStringList files() { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    void writeFile(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(folder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) {
        QFile file(folder() + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Value defaultsIn(const QString& name) {
        const auto root = platform::plist::parse(readFile(name));
        return root ? (*root)["defaults"] : Value();
    }

    void startScheduler() {
        scheduler.start();
        sim.exec().runUntilIdle();
    }

    AutomaticBackupScheduler scheduler{sim.platform(), [this](const QString& path) { revealed << path; }};
    QStringList revealed;
};

TEST_F(AutomaticBackupSchedulerTest, BackupsFolderIsInApplicationSupport) {
    EXPECT_TRUE(folder().endsWith(QLatin1String("/Library/Application Support/VaroMintPro/Backups"))) << folder().toStdString();
    EXPECT_FALSE(QDir(folder()).exists());
    scheduler.revealBackupsFolder();
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_EQ(revealed, QStringList{folder()});
}

TEST_F(AutomaticBackupSchedulerTest, FirstStartBacksUpAtOnceAndAgainADayLater) {
    startScheduler();
    EXPECT_EQ(files(), QStringList{"VaroMintPro-2025-01-01-000000.varomintbackup"});
    EXPECT_EQ(stored("lastAutomaticBackupDate"), Value(start()));
    EXPECT_EQ(defaultsIn(files().front()), Value(ValueMap{{"dockIconSize", 48.0}}));

    setting("dockIconSize", 64.0);
    sim.exec().advance(86400s - 1s);
    EXPECT_EQ(files().size(), 1);
    sim.exec().advance(1s + 900s);
    ASSERT_EQ(files().size(), 2);
    EXPECT_TRUE(files().back().startsWith(QLatin1String("VaroMintPro-2025-01-02-00"))) << files().back().toStdString();
    EXPECT_EQ(defaultsIn(files().back()), Value(ValueMap{{"dockIconSize", 64.0}}));
}

TEST_F(AutomaticBackupSchedulerTest, ALastBackupOfTwentyThreeHoursAgoWaitsForTheRemainingHour) {
    setting("lastAutomaticBackupDate", start().addSecs(-23 * 3600));
    startScheduler();
    EXPECT_TRUE(files().isEmpty());
    sim.exec().advance(3600s - 1s);
    EXPECT_TRUE(files().isEmpty());
    sim.exec().advance(1s + 900s);
    EXPECT_EQ(files().size(), 1);
}

TEST_F(AutomaticBackupSchedulerTest, ALastBackupDateInTheFutureMakesABackupDueNow) {
    // The clock was once set a year ahead, then put right.
    setting("lastAutomaticBackupDate", start().addDays(365));
    startScheduler();
    EXPECT_EQ(files(), QStringList{"VaroMintPro-2025-01-01-000000.varomintbackup"});
    EXPECT_EQ(stored("lastAutomaticBackupDate"), Value(start()));
    setting("dockIconSize", 64.0);
    sim.exec().advance(86400s + 900s);
    EXPECT_EQ(files().size(), 2);
}

TEST_F(AutomaticBackupSchedulerTest, AFailedBackupWithAFutureLastDateIsRetriedAboutAMinuteLater) {
    setting("lastAutomaticBackupDate", start().addDays(30));
    sim.faults().on("fs.writeAtomically").fail().times(1);
    startScheduler();
    EXPECT_TRUE(files().isEmpty());
    sim.exec().advance(60s + 900s);
    EXPECT_EQ(files().size(), 1);
}

TEST_F(AutomaticBackupSchedulerTest, AFailedBackupIsLoggedAndRetriedAboutAMinuteLater) {
    setLogging(true);
    launch();
    const QDateTime threeDaysAgo = start().addDays(-3);
    setting("lastAutomaticBackupDate", threeDaysAgo);
    sim.faults().on("fs.writeAtomically").fail().times(1);

    startScheduler();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(stored("lastAutomaticBackupDate"), Value(threeDaysAgo));
    log->flushAndSync();
    const QStringList lines = loggedLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QLatin1String("] Automatic backup failed - "))) << lines.front().toStdString();

    sim.exec().advance(60s - 1s);
    EXPECT_TRUE(files().isEmpty());
    sim.exec().advance(1s + 900s);
    EXPECT_EQ(files().size(), 1);
}

TEST_F(AutomaticBackupSchedulerTest, AFailedBackupIsTheStatusUntilOneSucceeds) {
    setting("lastAutomaticBackupDate", start().addDays(-3));
    std::vector<bool> failedAtEachChange;
    const platform::Subscription followed =
        scheduler.onLastFailureChanged([&] { failedAtEachChange.push_back(scheduler.lastFailure().has_value()); });
    sim.faults().on("fs.writeAtomically").fail(platform::Error{"NSCocoaErrorDomain", 640, "The disk is full."}).times(1);

    startScheduler();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(scheduler.lastFailure(), (varomint::AutomaticBackupFailure{start(), "The disk is full."}));
    ASSERT_TRUE(scheduler.lastFailure());
    EXPECT_EQ(scheduler.lastFailure()->statusText(), "Last backup failed: The disk is full.");
    EXPECT_EQ(failedAtEachChange, std::vector<bool>{true});

    sim.exec().advance(60s + 900s);
    EXPECT_EQ(files().size(), 1);
    EXPECT_FALSE(scheduler.lastFailure());
    EXPECT_EQ(failedAtEachChange, (std::vector<bool>{true, false}));

    // The next day's attempt fails at listing the folder; the retry finds the settings unchanged,
    // which is a success too.
    sim.faults().on("fs.list").where({{"path", folder()}}).fail().times(1);
    sim.exec().advance(86400s + 900s + 60s + 900s);
    EXPECT_EQ(files().size(), 1);
    EXPECT_FALSE(scheduler.lastFailure());
    EXPECT_EQ(failedAtEachChange, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AutomaticBackupSchedulerTest, OldTemporariesOfInterruptedBackupsGoAtStart) {
    setting("automaticBackupsEnabled", false);
    const QDateTime old = start().addSecs(-120);
    const struct {
        const char* name;
        QDateTime modified;
        bool removed;
    } entries[] = {
        {".VaroMintPro-2024-12-30-120000.varomintbackup.9f04c2e1.tmp", old, true},
        {".VaroMintPro-2024-12-31-235959.varomintbackup.3.tmp", start(), false},  // may be in progress
        {".A Backup.varomintbackup.9f04c2e1.tmp", old, false},                      // not one of ours
        {".VaroMintPro-2024-12-30-120000.varomintbackup.tmp", old, false},
        {"VaroMintPro-2024-12-30-120000.varomintbackup", old, false},
    };
    for (const auto& e : entries) {
        writeFile(e.name, "partial");
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(e.modified.toSecsSinceEpoch()), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder() + u'/' + e.name).constData(), times, 0), 0);
    }

    startScheduler();
    for (const auto& e : entries) EXPECT_NE(QFile::exists(folder() + u'/' + e.name), e.removed) << e.name;
}

TEST_F(AutomaticBackupSchedulerTest, UnchangedSettingsWriteNoFileButMoveTheLastBackupDate) {
    startScheduler();
    ASSERT_EQ(files().size(), 1);
    sim.exec().advance(86400s + 900s);
    EXPECT_EQ(files().size(), 1);
    const auto last = stored("lastAutomaticBackupDate").toDate();
    ASSERT_TRUE(last.has_value());
    EXPECT_GE(*last, start().addSecs(86400));
}

TEST_F(AutomaticBackupSchedulerTest, PruningKeepsTheNewFileAndThirteenNewestOlderOnes) {
    const struct {
        int before;
        int after;
    } cases[] = {{20, 14}, {13, 14}, {5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        QDir(folder()).removeRecursively();
        sim.platform().defaults().standard().remove("lastAutomaticBackupDate");
        setting("dockIconSize", 40.0 + c.before);
        QStringList older;
        for (int day = 1; day <= c.before; ++day) {
            older << QStringLiteral("VaroMintPro-2024-12-%1-120000.varomintbackup").arg(day, 2, 10, QLatin1Char('0'));
            writeFile(older.back(), "an older backup");
        }

        AutomaticBackupScheduler run(sim.platform());
        run.start();
        sim.exec().runUntilIdle();

        QStringList expected = older.mid(std::max(0, c.before - 13));
        expected << QStringLiteral("VaroMintPro-2025-01-01-000000.varomintbackup");
        EXPECT_EQ(files(), expected);
        EXPECT_EQ(files().size(), c.after);
    }
}

TEST_F(AutomaticBackupSchedulerTest, FilesItDidNotNameAreNeitherComparedNorPruned) {
    for (int day = 1; day <= 14; ++day)
        writeFile(QStringLiteral("VaroMintPro-2024-12-%1-120000.varomintbackup").arg(day, 2, 10, QLatin1Char('0')), "old");
    // A manual backup of the current settings, whose name sorts after every automatic one.
    const auto current = varomint::SettingsBackupManager::exportSettings(sim.platform());
    ASSERT_TRUE(current.has_value());
    writeFile("zz-manual.varomintbackup", *current);
    writeFile("A Backup.varomintbackup", "mine");

    startScheduler();
    const QStringList now = files();
    EXPECT_TRUE(now.contains("zz-manual.varomintbackup"));
    EXPECT_TRUE(now.contains("A Backup.varomintbackup"));
    EXPECT_TRUE(now.contains("VaroMintPro-2025-01-01-000000.varomintbackup"));
    EXPECT_FALSE(now.contains("VaroMintPro-2024-12-01-120000.varomintbackup"));
    EXPECT_EQ(now.size(), 16);
}

TEST_F(AutomaticBackupSchedulerTest, TurningTheSettingOffDropsTheTimerAndOnBacksUpOnlyWhenDue) {
    setting("automaticBackupsEnabled", false);
    startScheduler();
    EXPECT_TRUE(files().isEmpty());

    setting("automaticBackupsEnabled", true);
    sim.exec().runUntilIdle();
    EXPECT_EQ(files().size(), 1);

    setting("dockIconSize", 70.0);
    setting("automaticBackupsEnabled", false);
    sim.exec().runUntilIdle();
    sim.exec().advance(2 * 86400s);
    EXPECT_EQ(files().size(), 1);

    setting("automaticBackupsEnabled", true);
    sim.exec().runUntilIdle();
    EXPECT_EQ(files().size(), 2);  // due: the last one is two days old

    setting("dockIconSize", 71.0);
    setting("automaticBackupsEnabled", false);
    setting("automaticBackupsEnabled", true);
    sim.exec().runUntilIdle();
    EXPECT_EQ(files().size(), 2);  // not due
}

TEST_F(AutomaticBackupSchedulerTest, TwoBackupsInOneSecondShareANameAndTheSecondWins) {
    startScheduler();
    ASSERT_EQ(files().size(), 1);
    setting("dockIconSize", 90.0);
    sim.platform().defaults().standard().remove("lastAutomaticBackupDate");
    setting("automaticBackupsEnabled", false);
    setting("automaticBackupsEnabled", true);
    sim.exec().runUntilIdle();
    ASSERT_EQ(files(), QStringList{"VaroMintPro-2025-01-01-000000.varomintbackup"});
    EXPECT_EQ(defaultsIn(files().front()), Value(ValueMap{{"automaticBackupsEnabled", true}, {"dockIconSize", 90.0}}));
}

TEST_F(AutomaticBackupSchedulerTest, DestroyingTheSchedulerStopsItsTimer) {
    {
        AutomaticBackupScheduler shortLived(sim.platform());
        shortLived.start();
        sim.exec().runUntilIdle();
    }
    ASSERT_EQ(files().size(), 1);
    setting("dockIconSize", 12.0);
    sim.exec().advance(3 * 86400s);
    EXPECT_EQ(files().size(), 1);
}

}  // namespace
