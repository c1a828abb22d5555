#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"

#include "Platform/exec/Await.h"
#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace std::chrono_literals;
using varomint::PreviewCaptureScheduler;

// Captures that take virtual time; each image is filled with a shade that names the capture.
struct SlowCaptures {
    platform::Duration latency = 100ms;
    QSet<quint32> failing;
    std::vector<quint32> started;

    QImage imageOf(int serial) const {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(QColor(serial, 0, 0));
        return image;
    }
};

platform::Task<std::optional<QImage>> slowCapture(SlowCaptures* captures, quint32 id) {
    captures->started.push_back(id);
    const int serial = int(captures->started.size());
    const auto slept = co_await platform::sleep(captures->latency);
    (void)slept;
    if (captures->failing.contains(id)) co_return std::nullopt;
    co_return captures->imageOf(serial);
}

// Which sink received which window, and the capture's serial (the red of its image).
struct Received {
    std::vector<std::pair<quint32, int>> calls;
    PreviewCaptureScheduler::Sink sink() {
        return [this](quint32 id, const QImage& image) { calls.emplace_back(id, image.pixelColor(0, 0).red()); };
    }
    std::vector<quint32> ids() const {
        std::vector<quint32> ids;
        for (const auto& call : calls) ids.push_back(call.first);
        return ids;
    }
};

class CaptureSchedulerTest : public ::testing::Test {
protected:
    CaptureSchedulerTest()
        : scheduler(PreviewCaptureScheduler::create(sim.platform(), [this](quint32 id) { return slowCapture(&captures, id); })) {}

    platform::test::SimScope sim;
    SlowCaptures captures;
    std::shared_ptr<PreviewCaptureScheduler> scheduler;
};

TEST_F(CaptureSchedulerTest, NewestRequestFirstAndOnlyTheLatestSinkOfAWindowIsCalled) {
    Received a, b;
    scheduler->scheduleCapture({1, 2, 3}, a.sink());
    scheduler->scheduleCapture({4, 2}, b.sink());
    EXPECT_EQ(scheduler->queue(), (QList<quint32>{4, 1, 2, 3}));
    sim.exec().advance(1s);
    EXPECT_EQ(captures.started, (std::vector<quint32>{4, 1, 2, 3}));
    EXPECT_EQ(a.ids(), (std::vector<quint32>{1, 3}));
    EXPECT_EQ(b.ids(), (std::vector<quint32>{4, 2}));
    EXPECT_FALSE(scheduler->isWorking());
    EXPECT_TRUE(scheduler->queue().isEmpty());
}

TEST_F(CaptureSchedulerTest, CapturesOneAfterAnotherWithoutPause) {
    Received a;
    scheduler->scheduleCapture({1, 2}, a.sink());
    sim.exec().advance(100ms);
    EXPECT_EQ(a.ids(), (std::vector<quint32>{1}));
    EXPECT_EQ(scheduler->inFlight(), (QSet<quint32>{2}));
    sim.exec().advance(100ms);
    EXPECT_EQ(a.ids(), (std::vector<quint32>{1, 2}));
}

TEST_F(CaptureSchedulerTest, ARequestForTheRunningCaptureJoinsIt) {
    Received a, b;
    scheduler->scheduleCapture({7}, a.sink());
    sim.exec().advance(50ms);
    ASSERT_EQ(scheduler->inFlight(), (QSet<quint32>{7}));
    scheduler->scheduleCapture({7}, b.sink());
    sim.exec().advance(1s);
    EXPECT_EQ(captures.started, (std::vector<quint32>{7}));
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.ids(), (std::vector<quint32>{7}));
}

TEST_F(CaptureSchedulerTest, AnEmptyRequestStartsNothing) {
    Received a;
    scheduler->scheduleCapture({}, a.sink());
    EXPECT_FALSE(scheduler->isWorking());
    sim.exec().advance(1s);
    EXPECT_TRUE(captures.started.empty());
}

TEST_F(CaptureSchedulerTest, AnIdTwiceInOneRequestIsCapturedTwiceAndDeliveredOnce) {
    Received a;
    scheduler->scheduleCapture({5, 5}, a.sink());
    sim.exec().advance(1s);
    EXPECT_EQ(captures.started, (std::vector<quint32>{5, 5}));
    EXPECT_EQ(a.ids(), (std::vector<quint32>{5}));
}

TEST_F(CaptureSchedulerTest, AFailedCaptureCallsNoSinkAndLeavesNoTrace) {
    captures.failing = {2};
    Received a;
    scheduler->scheduleCapture({2, 3}, a.sink());
    sim.exec().advance(1s);
    EXPECT_EQ(a.ids(), (std::vector<quint32>{3}));
    EXPECT_FALSE(scheduler->hasSink(2));
    EXPECT_FALSE(scheduler->inFlight().contains(2));
    EXPECT_FALSE(scheduler->queue().contains(2));
}

TEST_F(CaptureSchedulerTest, CancelAllDropsTheRunningCaptureAndANewRequestGetsAFreshOne) {
    Received a, b;
    scheduler->scheduleCapture({7, 8}, a.sink());
    sim.exec().advance(50ms);
    scheduler->cancelAll();
    EXPECT_FALSE(scheduler->isWorking());
    EXPECT_TRUE(scheduler->inFlight().isEmpty());
    // A new worker starts at once, while the cancelled capture still runs.
    scheduler->scheduleCapture({7}, b.sink());
    EXPECT_TRUE(scheduler->isWorking());
    sim.exec().advance(1s);
    EXPECT_TRUE(a.calls.empty());
    // The stale first capture (serial 1) ended first and was ignored; the new one is delivered.
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_EQ(b.calls[0], (std::pair<quint32, int>{7, 2}));
    EXPECT_EQ(captures.started, (std::vector<quint32>{7, 7}));
}

TEST_F(CaptureSchedulerTest, AStaleCaptureEndingAfterTheNewOneChangesNothing) {
    Received a, b;
    scheduler->scheduleCapture({7}, a.sink());
    sim.exec().advance(10ms);
    scheduler->cancelAll();
    captures.latency = 20ms;  // the new capture overtakes the cancelled one
    scheduler->scheduleCapture({7}, b.sink());
    sim.exec().advance(40ms);
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_EQ(b.calls[0].second, 2);
    sim.exec().advance(1s);
    EXPECT_EQ(b.calls.size(), 1u);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_FALSE(scheduler->isWorking());
}

TEST_F(CaptureSchedulerTest, ASinkThatStartsOverLeavesOneWorker) {
    Received b;
    scheduler->scheduleCapture({1, 2}, [&](quint32, const QImage&) {
        scheduler->cancelAll();
        scheduler->scheduleCapture({3, 4}, b.sink());
    });
    // One capture at a time: 1 (done at 0.1 s), then the new request's 3 and 4; 2 was cancelled.
    sim.exec().advance(250ms);
    EXPECT_EQ(b.ids(), (std::vector<quint32>{3}));
    sim.exec().advance(1s);
    EXPECT_EQ(captures.started, (std::vector<quint32>{1, 3, 4}));
    EXPECT_EQ(b.ids(), (std::vector<quint32>{3, 4}));
}

// On the fixture desk, through the window library.
class FacadeCaptureTest : public previews_test::PreviewServiceTest {
protected:
    FacadeCaptureTest() {
        startSettled();
        facade().setPreviewCacheDuration(30.0);
        events = facade().windowEvents([this](const quellarix::WindowEvent& event) {
            if (std::holds_alternative<quellarix::WindowEvent::PreviewCaptured>(event.payload)) ++captured;
        });
        // Whatever the first scan cached has expired.
        advance(31s);
        captured = 0;
    }

    varomint::PreviewCaptureScheduler& scheduler() { return svc().captureScheduler(); }

    platform::Subscription events;
    int captured = 0;
};

TEST_F(FacadeCaptureTest, TheServiceSchedulerCapturesAndTheCacheServesARepeat) {
    Received first, repeat;
    scheduler().scheduleCapture({previews_test::kInbox}, first.sink());
    settle();
    EXPECT_EQ(first.ids(), (std::vector<quint32>{previews_test::kInbox}));
    EXPECT_EQ(captured, 1);
    advance(5s);
    scheduler().scheduleCapture({previews_test::kInbox}, repeat.sink());
    settle();
    EXPECT_EQ(repeat.ids(), (std::vector<quint32>{previews_test::kInbox}));
    EXPECT_EQ(captured, 1);
}

TEST_F(FacadeCaptureTest, AWindowClosedWhileQueuedIsDropped) {
    Received a;
    scheduler().scheduleCapture({previews_test::kInbox, previews_test::kStartPage}, a.sink());
    ASSERT_TRUE(sim.desktop().closeWindow(previews_test::kStartPage));
    settle();
    advance(1s);
    EXPECT_EQ(a.ids(), (std::vector<quint32>{previews_test::kInbox}));
    EXPECT_FALSE(scheduler().hasSink(previews_test::kStartPage));
    EXPECT_FALSE(scheduler().isWorking());
}

}  // namespace
