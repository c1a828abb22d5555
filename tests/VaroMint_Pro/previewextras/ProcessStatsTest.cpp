#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/process/RealProcessInfo.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using platform::TaskInfo;
using varomint::ProcessStats;

constexpr qint32 kMail = 412;

TaskInfo counters(quint64 userMs, quint64 systemMs, quint64 resident, qint64 start = 1000) {
    return {.totalUserNanoseconds = userMs * 1'000'000,
            .totalSystemNanoseconds = systemMs * 1'000'000,
            .residentBytes = resident,
            .startTime = start};
}

class ProcessStatsTest : public ::testing::Test {
protected:
    // Samples Mail; `during` changes its counters halfway through the interval.
    std::optional<ProcessStats> sample(std::function<void()> during) {
        auto handle = platform::spawn(sim.exec().main(), ProcessStats::sample(kMail));
        sim.exec().main().postAfter(100ms, std::move(during));
        sim.exec().advance(1s);
        EXPECT_TRUE(handle.isDone());
        return handle.value().value_or(std::nullopt);
    }

    platform::test::SimScope sim;
};

TEST_F(ProcessStatsTest, ProcessorTimeOverTheIntervalAndTheLastResidentSize) {
    sim.processInfo().setTaskInfo(kMail, counters(1000, 500, 100 << 20));
    // 60 ms user and 30 ms system time in 0.2 s: 45 % of one core.
    const auto stats = sample([&] { sim.processInfo().setTaskInfo(kMail, counters(1060, 530, 120 << 20)); });
    ASSERT_TRUE(stats);
    EXPECT_NEAR(stats->cpuPercent, 45.0, 1e-9);
    EXPECT_EQ(stats->memoryBytes, qint64(120) << 20);
}

TEST_F(ProcessStatsTest, SeveralBusyCoresGiveMoreThanOneHundred) {
    sim.processInfo().setTaskInfo(kMail, counters(0, 0, 1));
    const auto stats = sample([&] { sim.processInfo().setTaskInfo(kMail, counters(500, 100, 1)); });
    ASSERT_TRUE(stats);
    EXPECT_NEAR(stats->cpuPercent, 300.0, 1e-9);
}

TEST_F(ProcessStatsTest, NoFiguresWhenAReadingFailsOrThePidChangedHands) {
    struct Case {
        const char* name;
        std::optional<TaskInfo> second;
        bool terminated = false;
    };
    const Case cases[] = {
        {"the process ended", std::nullopt, true},
        {"its counters vanished", std::nullopt},
        {"a new process under the same pid", counters(2000, 900, 1 << 20, 2000)},
        // A lower total would be negative load: the pid was reused between two readings.
        {"a lower processor total", counters(10, 5, 1 << 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.processInfo().setProcess(kMail, QStringLiteral("/Applications/Mail.app/Contents/MacOS/Mail"));
        sim.processInfo().setTaskInfo(kMail, counters(1000, 500, 1 << 20));
        const auto stats = sample([&] {
            if (c.terminated) sim.processInfo().setProcess(kMail, std::nullopt);
            else sim.processInfo().setTaskInfo(kMail, c.second);
        });
        EXPECT_FALSE(stats);
    }
}

TEST_F(ProcessStatsTest, AnUnreadableProcessGivesNothingAtOnce) {
    auto handle = platform::spawn(sim.exec().main(), ProcessStats::sample(kMail));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    EXPECT_FALSE(handle.value().value_or(std::nullopt));
}

TEST_F(ProcessStatsTest, ACancelledSampleReadsAgainAtOnceOverTheShortInterval) {
    sim.processInfo().setTaskInfo(kMail, counters(0, 0, 1));
    auto handle = platform::spawn(sim.exec().main(), ProcessStats::sample(kMail));
    sim.exec().advance(50ms);
    sim.processInfo().setTaskInfo(kMail, counters(25, 0, 1));
    handle.cancel();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    const auto stats = handle.value().value_or(std::nullopt);
    ASSERT_TRUE(stats);
    EXPECT_NEAR(stats->cpuPercent, 50.0, 1e-6);
}

// The Linux process table: /proc/<pid>/stat and statm under a root of our own.
class ProcTaskInfoTest : public ::testing::Test {
protected:
    void write(const QString& relative, const QByteArray& bytes) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(relative)).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir root;
};

TEST_F(ProcTaskInfoTest, ReadsTimesResidentPagesAndStartFromStatAndStatm) {
    const long ticks = ::sysconf(_SC_CLK_TCK);
    const long page = ::sysconf(_SC_PAGESIZE);
    // A command name with blanks and parentheses; utime 250, stime 50 ticks; start 123456.
    write(QStringLiteral("4242/stat"),
          "4242 (my (odd) app) S 1 4242 4242 0 -1 4194304 100 0 0 0 250 50 0 0 20 0 3 0 123456 1000000 300 "
          "18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 2 0 0 0 0 0\n");
    write(QStringLiteral("4242/statm"), "5000 300 100 10 0 400 0\n");
    const platform::RealProcessInfo info(root.path());
    const auto task = info.taskInfo(4242);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->totalUserNanoseconds, quint64(250) * (1'000'000'000ull / quint64(ticks)));
    EXPECT_EQ(task->totalSystemNanoseconds, quint64(50) * (1'000'000'000ull / quint64(ticks)));
    EXPECT_EQ(task->residentBytes, quint64(300) * quint64(page));
    EXPECT_EQ(task->startTime, 123456);
}

TEST_F(ProcTaskInfoTest, MissingOrMalformedFilesGiveNothing) {
    write(QStringLiteral("10/stat"), "10 (short) S 1\n");
    write(QStringLiteral("10/statm"), "5000 300\n");
    write(QStringLiteral("11/stat"),
          "11 (x) S 1 1 1 0 -1 0 0 0 0 0 7 8 0 0 20 0 1 0 99 1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 17 0 0 0 0 0 0\n");
    const platform::RealProcessInfo info(root.path());
    EXPECT_FALSE(info.taskInfo(10));  // too few fields
    EXPECT_FALSE(info.taskInfo(11));  // no statm
    EXPECT_FALSE(info.taskInfo(12));  // no process
    EXPECT_FALSE(info.taskInfo(-1));
}

TEST(RealProcessInfoTest, OurOwnProcessHasResidentMemory) {
    const platform::RealProcessInfo info;
    const auto task = info.taskInfo(::getpid());
    ASSERT_TRUE(task);
    EXPECT_GT(task->residentBytes, 0u);
    EXPECT_GT(task->startTime, 0);
}

}  // namespace
