#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace std::chrono_literals;
using quellarix::AccessibilityEvent;
using quellarix::AccessibilityWatcher;
using quellarix::AccessibilityWatcherManager;
using Kind = AccessibilityEvent::Kind;

namespace {

constexpr qint64 kPid = 900;
constexpr quint32 kFirst = 9001;
constexpr quint32 kSecond = 9002;

struct Received {
    qint32 pid;
    AccessibilityEvent event;
};

class WatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::sim::ApplicationState app;
        app.pid = kPid;
        app.bundleIdentifier = QStringLiteral("com.example.editor");
        app.name = QStringLiteral("Editor");
        for (quint32 id : {kFirst, kSecond}) {
            platform::sim::WindowState window;
            window.id = id;
            window.title = QStringLiteral("Window %1").arg(id);
            window.frame = QRectF(100 * (id - kFirst), 50, 800, 600);
            window.subrole = QStringLiteral("AXStandardWindow");
            app.windows.append(window);
        }
        ASSERT_TRUE(sim.desktop().addApplication(app));
        subscription = manager.events([this](qint32 pid, const AccessibilityEvent& event) {
            EXPECT_TRUE(AccessibilityWatcher::observerWorkQueue().isCurrent());
            received.push_back({pid, event});
        });
    }

    platform::AXElement elementOf(quint32 windowId) {
        const auto window = sim.desktop().window(windowId);
        return window ? platform::AXElement(qint32(kPid), window->elementId) : platform::AXElement{};
    }
    std::size_t count(Kind kind) const {
        return std::size_t(std::ranges::count(kinds(), kind));
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& r : received) out.push_back(r.event.kind);
        return out;
    }

    platform::test::SimScope sim;
    AccessibilityWatcherManager manager;
    platform::Subscription subscription;
    std::vector<Received> received;
};

TEST_F(WatcherTest, aRunOfOneNotificationForOneWindowSettlesIntoItsLastEvent) {
    ASSERT_TRUE(manager.watch(kPid));
    for (int i = 0; i < 10; ++i) {
        sim.desktop().setWindowFrame(kFirst, QRectF(10 * i, 50, 800, 600));
        sim.exec().advance(20ms);
    }
    EXPECT_TRUE(received.empty()) << "nothing while the run goes on";
    sim.exec().advance(79ms);
    EXPECT_TRUE(received.empty()) << "100 ms after the last notification, not before";
    sim.exec().advance(2ms);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].pid, kPid);
    EXPECT_EQ(received[0].event.kind, Kind::windowMoved);
    EXPECT_EQ(received[0].event.element, elementOf(kFirst));
}

TEST_F(WatcherTest, differentNotificationsOfOneWindowAreBothDelivered) {
    ASSERT_TRUE(manager.watch(kPid));
    sim.desktop().setWindowFrame(kFirst, QRectF(300, 50, 800, 600));
    sim.exec().advance(20ms);
    sim.desktop().setWindowFrame(kFirst, QRectF(300, 50, 900, 700));
    sim.exec().advance(300ms);
    const auto got = kinds();
    EXPECT_NE(std::ranges::find(got, Kind::windowMoved), got.end());
    EXPECT_NE(std::ranges::find(got, Kind::windowResized), got.end());
}

// Settling per element: a change of one window must not swallow that of another window of
// the same process.
TEST_F(WatcherTest, changesOfTwoWindowsOfOneProcessCloseTogetherBothArrive) {
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(platform::sim::Desktop&, quint32)> change;
    };
    const std::vector<Case> cases{
        {"minimize", Kind::windowMinimized, [](auto& d, quint32 id) { d.setWindowMinimized(id, true); }},
        {"move", Kind::windowMoved, [](auto& d, quint32 id) { d.setWindowFrame(id, QRectF(700, 400, 800, 600)); }},
        {"title", Kind::titleChanged, [](auto& d, quint32 id) { d.setWindowTitle(id, QStringLiteral("Renamed")); }},
    };
    ASSERT_TRUE(manager.watch(kPid));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        c.change(sim.desktop(), kFirst);
        sim.exec().advance(50ms);
        c.change(sim.desktop(), kSecond);
        sim.exec().advance(200ms);
        std::vector<platform::AXElement> elements;
        for (const auto& r : received)
            if (r.event.kind == c.kind) elements.push_back(*r.event.element);
        ASSERT_EQ(elements.size(), 2u);
        EXPECT_EQ(elements[0], elementOf(kFirst));
        EXPECT_EQ(elements[1], elementOf(kSecond));
    }
}

TEST_F(WatcherTest, aProcessRefusingARequiredNotificationIsNotWatched) {
    auto app = *sim.desktop().application(kPid);
    app.ax.refuses = QStringList{QStringLiteral("AXUIElementDestroyed")};
    ASSERT_TRUE(sim.desktop().updateApplication(app));
    EXPECT_FALSE(manager.watch(kPid));
    EXPECT_FALSE(manager.isWatching(kPid));
    EXPECT_EQ(AccessibilityWatcher::create(kPid), nullptr);
}

TEST_F(WatcherTest, aRefusedOptionalNotificationOnlyLosesThatKind) {
    auto app = *sim.desktop().application(kPid);
    app.ax.refuses = QStringList{QStringLiteral("AXWindowMoved")};
    ASSERT_TRUE(sim.desktop().updateApplication(app));
    ASSERT_TRUE(manager.watch(kPid));
    sim.desktop().setWindowFrame(kFirst, QRectF(333, 50, 800, 600));
    sim.desktop().setWindowMinimized(kSecond, true);
    sim.exec().advance(200ms);
    EXPECT_EQ(count(Kind::windowMinimized), 1u);
    EXPECT_EQ(count(Kind::windowMoved), 0u);
}

TEST_F(WatcherTest, anAlreadyRegisteredNotificationCountsAsRegistered) {
    sim.faults().on(QStringLiteral("ax.addNotification")).fail(platform::Value(qint64(-25209)));
    EXPECT_TRUE(manager.watch(kPid));
}

TEST_F(WatcherTest, watchingAWatchedPidChangesNothing) {
    ASSERT_TRUE(manager.watch(kPid));
    const auto first = manager.watcher(kPid);
    EXPECT_TRUE(manager.watch(kPid));
    EXPECT_EQ(manager.watcher(kPid), first);
    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(200ms);
    EXPECT_EQ(count(Kind::windowMinimized), 1u) << "one watcher, one delivery";
}

TEST_F(WatcherTest, unwatchCancelsAPendingDeliveryAndEndsTheStream) {
    ASSERT_TRUE(manager.watch(kPid));
    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(50ms);
    manager.unwatch(kPid);
    EXPECT_FALSE(manager.isWatching(kPid));
    sim.desktop().setWindowMinimized(kSecond, true);
    sim.exec().advance(500ms);
    EXPECT_TRUE(received.empty());
}

TEST_F(WatcherTest, aStoppedWatcherDeliversNothingUntilStartedAgain) {
    auto watcher = AccessibilityWatcher::create(kPid);
    ASSERT_NE(watcher, nullptr);
    std::vector<Kind> own;
    auto sub = watcher->events([&own](const AccessibilityEvent& event) { own.push_back(event.kind); });
    watcher->stop();
    EXPECT_FALSE(watcher->isAttached());
    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(200ms);
    EXPECT_TRUE(own.empty());
    ASSERT_TRUE(watcher->start());
    sim.desktop().setWindowMinimized(kFirst, false);
    sim.exec().advance(200ms);
    EXPECT_EQ(std::ranges::count(own, Kind::windowRestored), 1);
}

TEST_F(WatcherTest, aReleasedWatcherDeliversNothing) {
    auto watcher = AccessibilityWatcher::create(kPid);
    ASSERT_NE(watcher, nullptr);
    int count = 0;
    auto sub = watcher->events([&count](const AccessibilityEvent&) { ++count; });
    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(50ms);
    watcher.reset();
    sim.exec().advance(500ms);
    EXPECT_EQ(count, 0);
}

TEST_F(WatcherTest, reattachingKeepsSubscribersAndDropsWhatCannotAttach) {
    constexpr qint64 kOther = 901;
    platform::sim::ApplicationState other;
    other.pid = kOther;
    other.bundleIdentifier = QStringLiteral("com.example.viewer");
    other.name = QStringLiteral("Viewer");
    ASSERT_TRUE(sim.desktop().addApplication(other));
    ASSERT_TRUE(manager.watch(kPid));
    ASSERT_TRUE(manager.watch(kOther));

    sim.faults().on(QStringLiteral("ax.createObserver")).where({{QStringLiteral("pid"), qint64(kOther)}}).fail();
    manager.reattachAll();
    EXPECT_TRUE(manager.isWatching(kPid));
    EXPECT_FALSE(manager.isWatching(kOther));

    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(200ms);
    EXPECT_EQ(count(Kind::windowMinimized), 1u);
}

TEST_F(WatcherTest, stopAllForgetsEveryWatcher) {
    ASSERT_TRUE(manager.watch(kPid));
    manager.stopAll();
    EXPECT_TRUE(manager.watchedPIDs().isEmpty());
    sim.desktop().setWindowMinimized(kFirst, true);
    sim.exec().advance(200ms);
    EXPECT_TRUE(received.empty());
}

TEST(AccessibilityEventTest, notificationsMapToTheirEvents) {
    const platform::AXElement element(412, 7);
    const struct {
        const char* name;
        Kind kind;
        bool carriesElement;
    } cases[] = {
        {"AXWindowCreated", Kind::windowCreated, true},
        {"AXUIElementDestroyed", Kind::windowDestroyed, true},
        {"AXWindowMiniaturized", Kind::windowMinimized, true},
        {"AXWindowDeminiaturized", Kind::windowRestored, true},
        {"AXFocusedWindowChanged", Kind::windowFocused, true},
        {"AXWindowResized", Kind::windowResized, true},
        {"AXWindowMoved", Kind::windowMoved, true},
        {"AXTitleChanged", Kind::titleChanged, true},
        {"AXMainWindowChanged", Kind::mainWindowChanged, true},
        {"AXApplicationHidden", Kind::applicationHidden, false},
        {"AXApplicationShown", Kind::applicationRevealed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = AccessibilityEvent::fromNotification(QString::fromLatin1(c.name), element);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, c.kind);
        EXPECT_EQ(event->element.has_value(), c.carriesElement);
    }
    EXPECT_FALSE(AccessibilityEvent::fromNotification(u"AXCreated", element));
    ASSERT_EQ(AccessibilityWatcher::notifications().size(), 11u);
    EXPECT_EQ(AccessibilityWatcher::notifications().front(), QLatin1String("AXWindowCreated"));
}

}  // namespace
