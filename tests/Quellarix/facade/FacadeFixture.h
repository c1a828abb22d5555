#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "tests/Quellarix/support/SimWindows.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace facade_test {

using namespace std::chrono_literals;
using quellarix::Quellarix;

// Pids and windows of the built-in default scenario.
constexpr qint32 kFinder = 180;
constexpr qint32 kDock = 290;
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
constexpr qint32 kTerminal = 610;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;  // minimized

struct LogLine {
    QString message;
    QString detail;
};

class FacadeTest : public ::testing::Test {
protected:
    FacadeTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        quellarix::Logger::setEnabled(true);
        quellarix::Logger::setHandler([this](quellarix::Logger::Level, const QString& message,
                                             const std::optional<QString>& detail) {
            logs.push_back({message, detail.value_or(QString())});
        });
    }
    ~FacadeTest() override {
        library.reset();
        quellarix::Logger::setHandler({});
        quellarix::Logger::setEnabled(false);
    }

    Quellarix& facade() { return library(); }
    quellarix::WindowRepository& store() { return facade().tracker().repository(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }
    void settle() { sim.exec().runUntilIdle(); }

    // Tracking started and the first scan done; the log starts afresh.
    void startSettled() {
        facade().startTracking();
        advance(2s);
        logs.clear();
    }

    int countLogs(const QString& message) const {
        return int(std::count_if(logs.begin(), logs.end(), [&](const LogLine& l) { return l.message == message; }));
    }

    // Runs a facade task on the main queue to its end.
    template <typename T>
    T await(platform::Task<T> task) {
        auto handle = platform::spawn(sim.exec().main(), std::move(task));
        settle();
        EXPECT_TRUE(handle.isDone());
        return handle.value().value_or(T{});
    }
    void await(platform::Task<void> task) {
        auto handle = platform::spawn(sim.exec().main(), std::move(task));
        settle();
        EXPECT_TRUE(handle.isDone());
    }

    static QList<qint32> pidsOf(const QList<platform::RunningApplicationRef>& apps) {
        QList<qint32> pids;
        for (const auto& app : apps) pids.append(app->processIdentifier());
        return pids;
    }
    static QList<quint32> idsOf(const QList<quellarix::CapturedWindow>& windows) {
        QList<quint32> ids;
        for (const auto& w : windows) ids.append(w.id);
        return ids;
    }
    platform::RunningApplicationRef running(qint32 pid) { return sim.platform().workspace().runningApplication(pid); }

    static platform::sim::ApplicationState app(qint64 pid, const QString& bundleID,
                                               platform::Duration launchDelay = {},
                                               QList<platform::sim::WindowState> windows = {},
                                               platform::Application::ActivationPolicy policy =
                                                   platform::Application::ActivationPolicy::regular) {
        platform::sim::ApplicationState state;
        state.pid = pid;
        state.bundleIdentifier = bundleID;
        state.name = bundleID.section(u'.', -1);
        state.path = QStringLiteral("/Applications/%1.app").arg(state.name);
        state.launchDelay = launchDelay;
        state.windows = std::move(windows);
        state.policy = policy;
        return state;
    }
    static platform::sim::WindowState window(quint32 id, const QString& title) {
        return quellarix::test::standardWindow(id, title);
    }

    platform::test::SimScope sim{"default"};
    varomint::test::WindowLibraryOnFirstUse library;
    std::vector<LogLine> logs;
};

}  // namespace facade_test
