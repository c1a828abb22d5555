#include "ExecutorHarness.h"

#include "Platform/exec/Constants.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/RealGlobalQueue.h"
#include "Platform/exec/RealSerialQueue.h"
#include "Platform/exec/ThreadName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::testing {
namespace {

using namespace std::chrono_literals;

// The names of this process's threads, as the system lists them.
QStringList threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

qsizetype threadsNamed(const QString& name) { return threadNames().count(name); }

struct NameCase {
    const char* label;
    QByteArray name;
};

TEST(QueueThreadNameTest, NamesAThreadByTheLabelsLastPartWithinTheSystemsLimit) {
    const NameCase cases[] = {
        {"com.quellarix.badge", "badge"},
        {"com.apple.root.user-initiated-qos", "user-initiated"},
        {"com.apple.root.user-interactive-qos", "user-interactiv"},
        {"DebugLogger", "DebugLogger"},
        {"com.quellarix.notificationcenter-watcher", "notificationcen"},
        {"ends.with.dot.", "ends.with.dot."},
        // Fourteen ASCII bytes and then a two-byte letter: the letter would be cut in half.
        {"queue.abcdefghijklmn\xc3\xa9z", "abcdefghijklmn"},
        // Thirteen bytes and a two-byte letter fill the fifteen: the letter stays.
        {"queue.abcdefghijklm\xc3\xa9z", "abcdefghijklm\xc3\xa9"},
    };
    for (const NameCase& c : cases) {
        const QByteArray name = threadNameFor(QString::fromUtf8(c.label));
        EXPECT_EQ(name, c.name) << c.label;
        EXPECT_LE(name.size(), 15) << c.label;
    }
}

// Every global queue, however narrow its pool, runs all the work it is given, also work posted
// or delayed from inside its own work, and its threads carry its name.
TEST(QueueThreadsTest, EveryGlobalQueueRunsAllItsWorkOnThreadsNamedAfterIt) {
    const QoS levels[] = {QoS::background, QoS::utility, QoS::defaultQoS, QoS::userInitiated, QoS::userInteractive};
    for (const QoS qos : levels) {
        RealHarness harness;
        Queue& queue = harness.exec().global(qos);
        const QString expected = QString::fromUtf8(threadNameFor(queue.label()));
        constexpr int kItems = 40;
        std::atomic<int> done{0};
        std::mutex namesMutex;
        QStringList seen;
        const auto record = [&] {
            QFile comm(QStringLiteral("/proc/thread-self/comm"));
            if (comm.open(QIODevice::ReadOnly)) {
                std::lock_guard lock(namesMutex);
                seen.append(QString::fromUtf8(comm.readAll()).trimmed());
            }
            ++done;
        };
        for (int i = 0; i < kItems; ++i) {
            queue.post([&] {
                queue.post(record);
                queue.postAfter(5ms, record);
                record();
            });
        }
        ASSERT_TRUE(harness.driveUntil([&] { return done.load() == 3 * kItems; }, 5s)) << queue.label().toStdString();
        std::lock_guard lock(namesMutex);
        EXPECT_EQ(seen.count(expected), seen.size()) << queue.label().toStdString();
    }
}

// Idle threads end, and the queue starts one again for later work.
TEST(QueueThreadsTest, AGlobalQueuesIdleThreadsEndAndLaterWorkStillRuns) {
    RealHarness harness;
    const QString label = QStringLiteral("test.expiring-pool");
    const QString name = QString::fromUtf8(threadNameFor(label));
    RealSerialQueue timers(harness.exec(), QStringLiteral("test.expiring-timers"));
    RealGlobalQueue queue(harness.exec(), label, timers, 2, 50ms);
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i) queue.post([&] { ++done; });
    ASSERT_TRUE(harness.driveUntil([&] { return done.load() == 8; }, 5s));
    EXPECT_GE(threadsNamed(name), 1);
    EXPECT_TRUE(harness.driveUntil([&] { return threadsNamed(name) == 0; }, 5s)) << "the idle threads stayed";

    queue.post([&] { ++done; });
    queue.postAfter(10ms, [&] { ++done; });
    EXPECT_TRUE(harness.driveUntil([&] { return done.load() == 10; }, 5s));
    timers.stop();
}

// A serial queue keeps one thread, named after it, and runs its work in order.
TEST(QueueThreadsTest, ASerialQueueRunsInOrderOnOneThreadNamedAfterIt) {
    RealHarness harness;
    Queue& queue = harness.exec().serial(QStringLiteral("test.ordered-queue"));
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::atomic<int> done{0};
    for (int i = 0; i < 50; ++i) {
        queue.post([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            ++done;
        });
    }
    ASSERT_TRUE(harness.driveUntil([&] { return done.load() == 50; }, 5s));
    queue.sync([] {});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[std::size_t(i)], i);
    for (const std::thread::id id : threads) EXPECT_EQ(id, threads.front());
    EXPECT_EQ(threadsNamed(QStringLiteral("ordered-queue")), 1);
}

}  // namespace
}  // namespace platform::testing
