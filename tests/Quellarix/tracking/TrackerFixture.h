#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/windowserver/ScreenshotService.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "tests/Quellarix/support/SimWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace tracking_test {

using namespace std::chrono_literals;

// Two regular applications, the Notification Centre and Finder (the canary's reference).
inline constexpr const char* kScenario = R"({
  "format": "varomint-sim-scenario/1",
  "name": "tracker",
  "displays": [{"id": 1, "bounds": [0, 0, 1440, 900], "scale": 2, "main": true}],
  "spaces": [{"display": 1, "current": 1, "spaces": [{"id": 1, "type": 0}, {"id": 5, "type": 0}]}],
  "permissions": {"accessibility": "granted", "screenRecording": "granted"},
  "applications": [
    {"pid": 180, "bundleIdentifier": "com.apple.finder", "name": "Finder", "policy": "regular",
     "windows": [{"id": 101, "title": "Recents", "frame": [120, 90, 920, 560], "subrole": "AXStandardWindow"}]},
    {"pid": 301, "bundleIdentifier": "com.apple.notificationcenterui", "name": "Notification Center",
     "policy": "accessory"},
    {"pid": 412, "bundleIdentifier": "com.apple.mail", "name": "Mail", "policy": "regular",
     "windows": [
       {"id": 901, "title": "Inbox", "frame": [200, 120, 1000, 640], "subrole": "AXStandardWindow"},
       {"id": 902, "title": "Draft", "frame": [260, 160, 600, 400], "subrole": "AXStandardWindow"}]},
    {"name": "VaroMint Pro"}
  ]
})";

struct LogLine {
    std::chrono::milliseconds at;
    quellarix::Logger::Level level;
    QString message;
    QString detail;
};

class TrackerTest : public ::testing::Test {
public:
    TrackerTest() : sim(scenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        quellarix::Logger::setEnabled(true);
        quellarix::Logger::setHandler([this](quellarix::Logger::Level level, const QString& message,
                                             const std::optional<QString>& detail) {
            logs.push_back({elapsed(), level, message, detail.value_or(QString())});
        });
        origin = sim.platform().clock().uptime();
        tracker = quellarix::WindowTracker::create(sim.platform());
        subscription = tracker->events([this](const quellarix::WindowEvent& event) {
            events.push_back(event);
            eventTimes.push_back(elapsed());
        });
    }
    ~TrackerTest() override {
        tracker->stopTracking();
        quellarix::Logger::setHandler({});
        quellarix::Logger::setEnabled(false);
    }

    static platform::sim::Scenario scenario() {
        auto parsed = platform::sim::Scenario::parse(QByteArray(kScenario));
        EXPECT_TRUE(parsed.has_value()) << (parsed ? QString() : parsed.error()).toStdString();
        return parsed.value_or(platform::sim::Scenario{});
    }

    std::chrono::milliseconds elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(sim.platform().clock().uptime() - origin);
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    // Start tracking and let the first scan settle; the records start afresh.
    void startSettled() {
        tracker->startTracking();
        advance(1s);
        clearRecords();
    }
    void clearRecords() {
        events.clear();
        eventTimes.clear();
        logs.clear();
    }

    int countLogs(const QString& message, const QString& detailPart = {}) const {
        int n = 0;
        for (const LogLine& line : logs)
            if (line.message == message && line.detail.contains(detailPart)) ++n;
        return n;
    }
    std::vector<std::chrono::milliseconds> logTimes(const QString& message, const QString& detailPart = {}) const {
        std::vector<std::chrono::milliseconds> times;
        for (const LogLine& line : logs)
            if (line.message == message && line.detail.contains(detailPart)) times.push_back(line.at);
        return times;
    }

    template <typename T>
    std::vector<T> eventsOf() const {
        std::vector<T> out;
        for (const auto& event : events)
            if (const T* e = std::get_if<T>(&event.payload)) out.push_back(*e);
        return out;
    }
    std::vector<quint32> disappearedIDs() const {
        std::vector<quint32> ids;
        for (const auto& e : eventsOf<quellarix::WindowEvent::WindowDisappeared>()) ids.push_back(e.windowID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::optional<quellarix::CapturedWindow> stored(qint32 pid, quint32 id) const {
        for (const auto& w : tracker->repository().windows(pid))
            if (w.id == id) return w;
        return std::nullopt;
    }
    std::vector<quint32> storedIDs(qint32 pid) const {
        std::vector<quint32> ids;
        for (const auto& w : tracker->repository().windows(pid)) ids.push_back(w.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    platform::sim::ApplicationState app(qint64 pid, const QString& bundleID, QList<platform::sim::WindowState> windows = {}) {
        platform::sim::ApplicationState state;
        state.pid = pid;
        state.bundleIdentifier = bundleID;
        state.name = bundleID.section(u'.', -1);
        state.windows = std::move(windows);
        return state;
    }
    static platform::sim::WindowState window(quint32 id, const QString& title) {
        return quellarix::test::standardWindow(id, title);
    }

    mutable platform::test::SimScope sim;
    platform::Duration origin{};
    std::shared_ptr<quellarix::WindowTracker> tracker;
    platform::Subscription subscription;
    std::vector<quellarix::WindowEvent> events;
    std::vector<std::chrono::milliseconds> eventTimes;  // when each of `events` was sent
    std::vector<LogLine> logs;
};

// Runs the task on the main queue for two seconds; its result, when it ended by then.
template <typename T>
std::optional<T> runToEnd(TrackerTest* test, platform::Task<T> task) {
    auto handle = platform::spawn(platform::Platform::current().executor().main(), std::move(task));
    test->sim.exec().advance(2s);
    return handle.isDone() ? handle.value() : std::nullopt;
}

// The suite of the window operations and the minimized-state reconciliation.
class TrackerOperationsTest : public TrackerTest {};

}  // namespace tracking_test
