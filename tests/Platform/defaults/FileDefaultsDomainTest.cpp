#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/FileDefaultsDomain.h"
#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimSystemLog.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>

namespace {

using namespace std::chrono_literals;
using platform::FileDefaultsDomain;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

Value fileContents(const QString& path) {
    return platform::plist::parse(readFile(path)).value_or(Value());
}

ValueMap everyType() {
    return {
        {"hasCompletedOnboarding", true},
        {"iconSize", 64},
        {"minusOne", -1},
        {"int64Min", std::numeric_limits<qint64>::min()},
        {"animationSpeed", 1.5},
        {"dockPosition", "\"bottom\""},
        {"lastAutomaticBackupDate", QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::UTC)},
        {"bookmark", QByteArray("\x00\xfe\xff", 3)},
        {"dockProfiles", ValueList{"{\"id\":\"A\"}", "{\"id\":\"B\"}"}},
        {"displayDockPositionMapping", ValueMap{{"37D8832A-2D66", "\"left\""}}},
        {"emptyList", ValueList{}},
    };
}

class FileDomain : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("com.example.app")) const {
        return dir.path() + QStringLiteral("/prefs/") + name + QStringLiteral(".plist");
    }
    std::unique_ptr<FileDefaultsDomain> open(const QString& file) {
        return std::make_unique<FileDefaultsDomain>(QStringLiteral("com.example.app"), file, fs, exec.main());
    }

    QTemporaryDir dir;
    platform::RealFileSystem fs;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
};

TEST_F(FileDomain, EveryValueTypeRoundTripsThroughTheFile) {
    const QString file = path();
    {
        auto domain = open(file);
        const ValueMap values = everyType();
        for (auto it = values.cbegin(); it != values.cend(); ++it) domain->set(it.key(), it.value());
        EXPECT_TRUE(domain->synchronize());
    }
    EXPECT_TRUE(readFile(file).startsWith("bplist00"));
    auto reopened = open(file);
    EXPECT_FALSE(reopened->loadFailed());
    EXPECT_EQ(Value(reopened->persistentDomain()), Value(everyType()));
    EXPECT_EQ(reopened->object("lastAutomaticBackupDate"), everyType().value("lastAutomaticBackupDate"));
}

TEST_F(FileDomain, WritesHalfASecondAfterTheLastChange) {
    const QString file = path();
    auto domain = open(file);
    domain->set("a", 1);
    exec.advance(300ms);
    domain->set("b", 2);  // pushes the write back
    exec.advance(499ms);
    EXPECT_FALSE(QFile::exists(file));
    exec.advance(1ms);
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}, {"b", 2}}));

    domain->remove("a");
    exec.advance(499ms);
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}, {"b", 2}}));
    exec.advance(1ms);
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"b", 2}}));
}

TEST_F(FileDomain, ChangesThatNeverPauseAreSavedAtMostTwoSecondsLate) {
    const QString file = path();
    auto domain = open(file);
    // A value written every 10 ms never leaves the half-second pause; the file still follows.
    for (qint64 ms = 0; ms < 5000; ms += 10) {
        domain->set("counter", ms);
        exec.advance(10ms);
        const qint64 now = ms + 10;
        const std::optional<qint64> saved = fileContents(file)["counter"].toInteger();
        if (now < 2000) {
            EXPECT_FALSE(saved) << "at " << now << " ms";
            continue;
        }
        ASSERT_TRUE(saved) << "nothing saved after " << now << " ms";
        EXPECT_GE(*saved, now - 2000) << "at " << now << " ms";
    }
}

TEST_F(FileDomain, SynchronizeWritesAtOnceAndOnlyWhatChanged) {
    const QString file = path();
    auto domain = open(file);
    domain->set("a", 1);
    EXPECT_TRUE(domain->synchronize());
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}}));

    // Nothing pending: neither the cancelled delayed write nor another synchronize rewrites it.
    ASSERT_TRUE(QFile::remove(file));
    exec.advance(2s);
    EXPECT_TRUE(domain->synchronize());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(FileDomain, PendingChangesAreWrittenWhenTheDomainGoes) {
    const QString file = path();
    open(file)->set("a", "kept");
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", "kept"}}));
    exec.advance(1s);  // the delayed write of the dead domain does nothing
    EXPECT_TRUE(exec.isIdle());
}

TEST_F(FileDomain, RegisteredValuesNeverReachTheFile) {
    const QString file = path();
    auto domain = open(file);
    domain->registerDefaults({{"iconSize", 64}, {"dockPosition", "\"bottom\""}});
    domain->set("magnification", true);
    ASSERT_TRUE(domain->synchronize());
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"magnification", true}}));
}

TEST_F(FileDomain, SetPersistentDomainReplacesTheFile) {
    const QString file = path();
    auto domain = open(file);
    domain->set("old", 1);
    domain->setPersistentDomain({{"new", 2}});
    exec.advance(500ms);
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"new", 2}}));
}

TEST_F(FileDomain, UnreadableFileIsSetAsideBeforeTheFirstWrite) {
    const QString file = path();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray garbage("bplist00 this is not a property list");
    writeFile(file, garbage);

    auto domain = open(file);
    EXPECT_TRUE(domain->loadFailed());
    EXPECT_TRUE(domain->persistentDomain().isEmpty());
    exec.advance(5s);
    EXPECT_EQ(readFile(file), garbage);  // untouched while nothing is written

    domain->set("a", 1);
    ASSERT_TRUE(domain->synchronize());
    EXPECT_EQ(readFile(file + ".corrupt"), garbage);
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}}));

    // A later corrupt file never replaces the one set aside before.
    writeFile(file, "<plist><array/></plist>");  // readable, but not a dictionary
    auto again = open(file);
    EXPECT_TRUE(again->loadFailed());
    again->set("b", 2);
    ASSERT_TRUE(again->synchronize());
    EXPECT_EQ(readFile(file + ".corrupt"), garbage);
    EXPECT_EQ(readFile(file + ".corrupt-2"), QByteArray("<plist><array/></plist>"));
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"b", 2}}));
}

TEST_F(FileDomain, UnreadableFilesAreReportedWithTheNameTheyWillBeKeptUnder) {
    struct Case {
        const char* name;
        QByteArray contents;
    };
    const Case cases[] = {
        {"random bytes", QByteArray::fromHex("8f3a00ff12c4d9e07b")},
        {"empty", QByteArray()},
        {"not a dictionary", QByteArray("<plist><array/></plist>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile::remove(file + ".corrupt");
        writeFile(file, c.contents);
        writeFile(file + ".corrupt", "an earlier bad copy");

        auto domain = open(file);
        const auto failure = domain->loadFailure();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, file);
        EXPECT_FALSE(failure->reason.isEmpty());
        EXPECT_EQ(failure->keptAs, file + ".corrupt-2");

        domain->set("a", 1);
        ASSERT_TRUE(domain->synchronize());
        EXPECT_EQ(readFile(failure->keptAs), c.contents);
        EXPECT_EQ(readFile(file + ".corrupt"), QByteArray("an earlier bad copy"));
        QFile::remove(failure->keptAs);
        QFile::remove(file);
    }

    auto fresh = open(path());
    EXPECT_FALSE(fresh->loadFailure());
}

TEST_F(FileDomain, NothingIsWrittenOverAFileThatCannotBeSetAside) {
    const QString file = path();
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file should be: unreadable
    ASSERT_TRUE(QDir().mkpath(file + ".corrupt"));
    writeFile(file + "/inside", "precious");
    for (int n = 2; n <= 100; ++n) ASSERT_TRUE(QDir().mkpath(file + ".corrupt-" + QString::number(n)));

    auto domain = open(file);
    EXPECT_TRUE(domain->loadFailed());
    domain->set("a", 1);
    EXPECT_FALSE(domain->synchronize());
    EXPECT_EQ(readFile(file + "/inside"), QByteArray("precious"));
    EXPECT_EQ(domain->object("a"), Value(1));  // still served from memory
}

TEST_F(FileDomain, FailedWritesAreRetriedBySynchronize) {
    const QString file = path();
    auto domain = open(file);
    domain->set("a", 1);
    // The folder cannot be created while a file sits where it should be.
    writeFile(QFileInfo(file).path(), "blocker");
    EXPECT_FALSE(domain->synchronize());
    ASSERT_TRUE(QFile::remove(QFileInfo(file).path()));
    EXPECT_TRUE(domain->synchronize());
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}}));
}

// Sets a file's (or folder's) modification time.
void setModified(const QString& path, const QDateTime& when) {
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(when.toSecsSinceEpoch()), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

TEST_F(FileDomain, OldTemporariesOfInterruptedWritesGoWhenTheDomainOpens) {
    const QString file = path();
    const QString folder = QFileInfo(file).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(file, *platform::plist::writeBinary(Value(ValueMap{{"a", 1}})));
    const QDateTime old = clock.now().addSecs(-120);
    struct Entry {
        const char* name;
        QDateTime modified;
        bool removed;
        bool folder = false;
    };
    const Entry entries[] = {
        {".com.example.app.plist.1f3a9c0d2b4e6f80.tmp", old, true},
        {".com.example.app.plist.7.tmp", old, true},
        {".com.example.app.plist.2b4e.tmp", clock.now(), false},  // may be a write in progress
        {".com.example.other.plist.1f3a.tmp", old, false},        // another domain's
        {".com.example.app.plist.tmp", old, false},
        {".com.example.app.plist.XYZ.tmp", old, false},
        {"com.example.app.plist.1f3a.tmp", old, false},
        {".com.example.app.plist.1f3a.tmp.bak", old, false},
        {".com.example.app.plist.9a.tmp", old, false, true},
    };
    for (const Entry& e : entries) {
        const QString entry = folder + u'/' + QLatin1String(e.name);
        if (e.folder) ASSERT_TRUE(QDir().mkpath(entry));
        else writeFile(entry, "partial");
        setModified(entry, e.modified);
    }

    auto domain = open(file);
    EXPECT_EQ(domain->object("a"), Value(1));
    for (const Entry& e : entries)
        EXPECT_NE(QFileInfo::exists(folder + u'/' + QLatin1String(e.name)), e.removed) << e.name;
    EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}}));
}

// Lines written to standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : saved_(::dup(STDERR_FILENO)) {
        EXPECT_TRUE(file_.open());
        std::fflush(stderr);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    QByteArray take() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

// Once per streak of failed saves, and once only on standard error: the system log reaches it
// itself (Qt's log), so the domain writes there only without one. Observers of the user
// defaults hear each streak too.
TEST(FileDomainFailure, AFailedSaveIsToldOncePerStreak) {
    for (const bool withSystemLog : {true, false}) {
        SCOPED_TRACE(withSystemLog ? "with a system log" : "without a system log");
        platform::test::SimScope sim;
        const QString folder = sim.sandbox() + QStringLiteral("/prefs");
        const QString file = folder + QStringLiteral("/com.example.app.plist");
        platform::FileUserDefaults defaults(folder, QStringLiteral("com.example.app"), sim.platform().fileSystem(),
                                            sim.exec().main(), withSystemLog ? &sim.systemLog() : nullptr);
        QStringList heard;
        const platform::Subscription observation =
            defaults.observeSaveFailures([&heard](const QString& text) { heard.push_back(text); });
        platform::DefaultsDomain& domain = defaults.standard();
        auto told = [&] {
            int lines = 0;
            for (const auto& line : sim.systemLog().lines()) {
                if (!line.text.contains(file)) continue;
                EXPECT_EQ(line.type, platform::SystemLog::Type::error);
                ++lines;
            }
            return lines;
        };
        domain.set("a", 1);
        ASSERT_TRUE(domain.synchronize());

        StandardErrorCapture standardError;
        sim.faults().on("fs.writeAtomically").fail(640);  // the disk is full
        domain.set("a", 2);
        EXPECT_FALSE(domain.synchronize());
        domain.set("a", 3);
        sim.exec().advance(3s);  // the delayed write fails as well
        domain.set("a", 4);
        EXPECT_FALSE(domain.synchronize());
        EXPECT_EQ(told(), withSystemLog ? 1 : 0);
        EXPECT_EQ(heard.size(), 1);
        EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 1}}));  // the last saved settings stay

        sim.faults().clear();
        EXPECT_TRUE(domain.synchronize());
        EXPECT_EQ(fileContents(file), Value(ValueMap{{"a", 4}}));
        EXPECT_EQ(heard.size(), 1);

        // A new streak after a success is told again.
        sim.faults().on("fs.writeAtomically").fail(640);
        domain.set("a", 5);
        EXPECT_FALSE(domain.synchronize());
        EXPECT_EQ(told(), withSystemLog ? 2 : 0);
        ASSERT_EQ(heard.size(), 2);
        for (const QString& text : heard) EXPECT_TRUE(text.contains(file)) << qPrintable(text);
        const QByteArray written = standardError.take();
        EXPECT_EQ(written.count('\n'), withSystemLog ? 0 : 2) << written.toStdString();
        EXPECT_EQ(written.count(file.toUtf8()), withSystemLog ? 0 : 2) << written.toStdString();
        sim.faults().clear();
    }
}

// --- A writer killed at any moment leaves the old file or the new one, whole.

constexpr qsizetype kCrashBlobBytes = 8 * 1024 * 1024;  // large enough that writing takes a while

ValueMap crashState(qint64 generation) {
    ValueMap state{{"generation", generation}};
    for (int i = 0; i < 1000; ++i)
        state.insert(QStringLiteral("key%1").arg(i), QStringLiteral("value %1 of generation %2").arg(i).arg(generation));
    state.insert("blob", QByteArray(kCrashBlobBytes, char('a' + generation % 26)));
    return state;
}

// Progress messages on the pipe: 2g when generation g starts, 2g + 1 once it is written.
[[noreturn]] void writeGenerationsForever(const QString& file, int progressFd) {
    platform::RealFileSystem fs;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec(clock);
    FileDefaultsDomain domain("crash", file, fs, exec.main());
    const qint64 start = domain.object("generation").toInteger().value_or(0);
    for (qint64 g = start + 1; g < start + 10'000; ++g) {
        const ValueMap state = crashState(g);
        qint64 message = 2 * g;
        if (::write(progressFd, &message, sizeof message) != sizeof message) _exit(3);
        domain.setPersistentDomain(state);
        if (!domain.synchronize()) _exit(2);
        message = 2 * g + 1;
        if (::write(progressFd, &message, sizeof message) != sizeof message) _exit(3);
    }
    _exit(0);
}

// The next progress message, waiting at most a generous minute for it.
std::optional<qint64> nextMessage(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    qint64 message = 0;
    if (::poll(&pfd, 1, 60'000) != 1 || ::read(fd, &message, sizeof message) != sizeof message) return std::nullopt;
    return message;
}

TEST(FileDomainCrash, KilledWriterLeavesAWholeFile) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/com.example.crash.plist");
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            writeGenerationsForever(file, progress[1]);
        }
        ::close(progress[1]);

        // Let the child write once or twice, timing its last write; then kill it at a point
        // that moves through the next write from round to round.
        using Clock = std::chrono::steady_clock;
        qint64 lastWritten = 0;
        Clock::time_point startedAt;
        Clock::duration oneWrite{};
        const int wanted = 1 + round % 2;
        for (int written = 0; written < wanted;) {
            const auto message = nextMessage(progress[0]);
            if (!message) break;
            if (*message % 2 == 0) {
                startedAt = Clock::now();
            } else {
                oneWrite = Clock::now() - startedAt;
                lastWritten = *message / 2;
                ++written;
            }
        }
        const bool started = nextMessage(progress[0]).has_value();
        const auto killAt = Clock::now() + oneWrite * (2 * round + 1) / (2 * kRounds);
        while (Clock::now() < killAt) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_TRUE(started && lastWritten > 0) << "round " << round << ": the writer made no progress";

        const auto parsed = platform::plist::parse(readFile(file));
        ASSERT_TRUE(parsed) << "round " << round << ": " << parsed.error().text.toStdString();
        const qint64 generation = (*parsed)["generation"].toInteger().value_or(-1);
        EXPECT_GE(generation, lastWritten) << "round " << round;
        ASSERT_EQ(*parsed, Value(crashState(generation))) << "round " << round;
    }
    // Every child read the file it found, so none set a torn one aside.
    EXPECT_FALSE(QFile::exists(file + ".corrupt"));
}

}  // namespace
