#include "VaroMint_Pro/folders/DirectoryMonitor.h"

#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/sim/SimFolderWatcher.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;

// What one consumer has seen of its stream.
struct Seen {
    int events = 0;
    bool ended = false;
};

platform::Task<void> consume(std::shared_ptr<DirectoryMonitor::Stream> stream, std::shared_ptr<Seen> seen) {
    for (;;) {
        auto next = co_await stream->next();
        if (!next) break;
        ++seen->events;
    }
    seen->ended = true;
}

class DirectoryMonitorTest : public ::testing::Test {
protected:
    struct Consumer {
        std::shared_ptr<Seen> seen = std::make_shared<Seen>();
        platform::TaskHandle<void> task;
    };

    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("a/deep"));
        ASSERT_TRUE(QDir(root.path()).mkpath("b"));
    }

    QString folder(const QString& name) const { return root.path() + u'/' + name; }

    Consumer start(DirectoryMonitor::Stream stream) {
        Consumer c;
        c.task = platform::spawn(exec.main(),
                                 consume(std::make_shared<DirectoryMonitor::Stream>(std::move(stream)), c.seen));
        exec.runUntilIdle();
        return c;
    }

    QTemporaryDir root;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
    platform::RealFileSystem files;
    platform::sim::SimFolderWatcher watcher{exec.main(), files};
    DirectoryMonitor monitor{watcher};
};

TEST(DirectoryMonitorKeys, KeysNameTheKindTheLatencyAndThePathAsGiven) {
    EXPECT_EQ(DirectoryMonitor::vnodeKey("/Users/a/Downloads"), "kq:/Users/a/Downloads");
    EXPECT_EQ(DirectoryMonitor::vnodeKey("/Users/a/Downloads/"), "kq:/Users/a/Downloads/");
    EXPECT_EQ(DirectoryMonitor::fsEventKey("/t", 0.2), "fse:0.2:/t");
    EXPECT_EQ(DirectoryMonitor::fsEventKey("/t", 1.0), "fse:1:/t");
    EXPECT_EQ(DirectoryMonitor::fsEventKey("/t", 0.25), "fse:0.25:/t");
}

TEST_F(DirectoryMonitorTest, SubscriptionsShareAWatchOnlyUnderOneKey) {
    struct Subscribe {
        const char* folder;
        double latency;  // 0: a vnode watch
    };
    struct Case {
        const char* name;
        std::vector<Subscribe> subscriptions;
        int watches;
    };
    const Case cases[] = {
        {"two vnode streams of one folder", {{"a", 0}, {"a", 0}}, 1},
        {"vnode and tree streams of one folder", {{"a", 0}, {"a", 0.2}}, 2},
        {"tree streams with different latencies", {{"a", 0.2}, {"a", 0.5}}, 2},
        {"tree streams with one latency", {{"a", 0.2}, {"a", 0.2}}, 1},
        {"two folders", {{"a", 0}, {"b", 0}}, 2},
        {"the path as written", {{"a", 0}, {"a/", 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Consumer> consumers;
        for (const Subscribe& s : c.subscriptions) {
            consumers.push_back(start(s.latency == 0 ? monitor.vnodeStream(folder(s.folder))
                                                     : monitor.fsEventStream(folder(s.folder), s.latency)));
        }
        EXPECT_EQ(watcher.activeWatches(), c.watches);
        for (Consumer& consumer : consumers) {
            consumer.task.cancel();
            exec.runUntilIdle();
        }
        EXPECT_EQ(watcher.activeWatches(), 0);
    }
}

TEST_F(DirectoryMonitorTest, TheWatchLivesUntilTheLastSubscriberLeavesAndStartsAfreshAfterwards) {
    const QString a = folder("a");
    Consumer first = start(monitor.vnodeStream(a));
    Consumer second = start(monitor.vnodeStream(a));
    watcher.touch(a + "/new.txt");
    exec.runUntilIdle();
    EXPECT_EQ(first.seen->events, 1);
    EXPECT_EQ(second.seen->events, 1);

    first.task.cancel();
    exec.runUntilIdle();
    EXPECT_EQ(watcher.activeWatches(a), 1);
    watcher.touch(a + "/other.txt");
    exec.runUntilIdle();
    EXPECT_EQ(first.seen->events, 1);
    EXPECT_EQ(second.seen->events, 2);

    second.task.cancel();
    exec.runUntilIdle();
    EXPECT_EQ(watcher.activeWatches(a), 0);

    Consumer third = start(monitor.vnodeStream(a));
    EXPECT_EQ(watcher.activeWatches(a), 1);
    watcher.touch(a);
    exec.runUntilIdle();
    EXPECT_EQ(third.seen->events, 1);
    EXPECT_EQ(second.seen->events, 2);
    third.task.cancel();
    exec.runUntilIdle();
}

TEST_F(DirectoryMonitorTest, AVnodeWatchSeesOnlyTheFolderAndItsDirectEntries) {
    const QString a = folder("a");
    Consumer c = start(monitor.vnodeStream(a));
    const struct {
        QString path;
        int events;
    } touches[] = {{a + "/x.txt", 1}, {a, 1}, {a + "/deep/y.txt", 0}, {folder("b") + "/z", 0}};
    for (const auto& t : touches) {
        SCOPED_TRACE(t.path.toStdString());
        const int before = c.seen->events;
        watcher.touch(t.path);
        exec.runUntilIdle();
        EXPECT_EQ(c.seen->events - before, t.events);
    }
    c.task.cancel();
    exec.runUntilIdle();
}

TEST_F(DirectoryMonitorTest, AFolderThatCannotBeWatchedEndsItsStreamAtOnce) {
    Consumer vnode = start(monitor.vnodeStream(folder("gone")));
    Consumer tree = start(monitor.fsEventStream(folder("gone"), 0.2));
    EXPECT_TRUE(vnode.seen->ended);
    EXPECT_TRUE(tree.seen->ended);
    EXPECT_EQ(vnode.seen->events + tree.seen->events, 0);
    EXPECT_EQ(watcher.activeWatches(), 0);
    // Nothing was left behind: the folder, once there, is watched.
    ASSERT_TRUE(QDir(root.path()).mkdir("gone"));
    Consumer later = start(monitor.vnodeStream(folder("gone")));
    EXPECT_FALSE(later.seen->ended);
    EXPECT_EQ(watcher.activeWatches(folder("gone")), 1);
    later.task.cancel();
    exec.runUntilIdle();
}

TEST_F(DirectoryMonitorTest, ATreeWatchReportsTheFirstChangeAtOnceAndGroupsTheBurstAfterIt) {
    const QString a = folder("a");
    Consumer c = start(monitor.fsEventStream(a, 0.2));
    watcher.touch(a + "/1");
    exec.runUntilIdle();
    EXPECT_EQ(c.seen->events, 1);  // no waiting after a quiet spell
    for (int i = 0; i < 5; ++i) {
        exec.advance(30ms);
        watcher.touch(a + "/deep/" + QString::number(i));
    }
    exec.runUntilIdle();
    EXPECT_EQ(c.seen->events, 1);
    exec.advance(200ms);
    EXPECT_EQ(c.seen->events, 2);  // the whole burst as one
    exec.advance(1s);
    EXPECT_EQ(c.seen->events, 2);
    watcher.touch(a + "/2");
    exec.runUntilIdle();
    EXPECT_EQ(c.seen->events, 3);
    c.task.cancel();
    exec.runUntilIdle();
}

TEST_F(DirectoryMonitorTest, StreamsOutlivingTheMonitorEndAndStopTheirWatch) {
    auto owned = std::make_unique<DirectoryMonitor>(watcher);
    Consumer c = start(owned->vnodeStream(folder("a")));
    owned.reset();
    exec.runUntilIdle();
    EXPECT_TRUE(c.seen->ended);
    EXPECT_EQ(watcher.activeWatches(), 0);
}

}  // namespace
}  // namespace varomint
