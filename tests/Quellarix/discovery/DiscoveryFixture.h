#pragma once

#include "Platform/ax/AX.h"
#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/SystemPermissions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <chrono>

namespace discoverytest {

using namespace std::chrono_literals;

inline constexpr qint64 kPid = 900;

// A window of the test application: on screen, standard, 800 × 600 unless changed.
inline platform::sim::WindowState window(quint32 id, const QString& title, QRectF frame = {100, 100, 800, 600}) {
    platform::sim::WindowState w;
    w.id = id;
    w.title = title;
    w.frame = frame;
    w.subrole = QStringLiteral("AXStandardWindow");
    return w;
}

// A fresh simulated desktop with the test application "Editor" (pid 900), the library's
// process-wide flags back at their start, and the library log captured.
class DiscoveryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        quellarix::globalHeadless = false;
        quellarix::SystemPermissions::resetProcessStateForTesting();
        quellarix::Logger::setEnabled(true);
        quellarix::Logger::setHandler([this](quellarix::Logger::Level, const QString& message,
                                             const std::optional<QString>& detail) {
            log.append(message + QStringLiteral(" | ") + detail.value_or(QString()));
        });
    }
    void TearDown() override {
        quellarix::Logger::setHandler({});
        quellarix::Logger::setEnabled(false);
        quellarix::globalHeadless = false;
        quellarix::SystemPermissions::resetProcessStateForTesting();
    }

    void addApplication(const QList<platform::sim::WindowState>& windows, qint64 pid = kPid) {
        platform::sim::ApplicationState app;
        app.pid = pid;
        app.bundleIdentifier = QStringLiteral("com.example.editor%1").arg(pid);
        app.name = QStringLiteral("Editor");
        app.windows = windows;
        ASSERT_TRUE(sim.desktop().launchApplication(app));
        sim.exec().runUntilIdle();
        ASSERT_NE(this->app(pid), nullptr);
    }
    void denyScreenRecording() {
        auto permissions = sim.desktop().permissions();
        permissions.screenRecording = platform::sim::PermissionStatus::denied;
        sim.desktop().setPermissions(permissions);
    }
    platform::RunningApplicationRef app(qint64 pid = kPid) {
        return sim.platform().workspace().runningApplication(qint32(pid));
    }
    platform::AXElement elementOf(quint32 windowId, qint64 pid = kPid) {
        const auto w = sim.desktop().window(windowId);
        return w ? platform::AXElement(qint32(pid), w->elementId) : platform::AXElement{};
    }
    bool logged(const QString& line) const {
        return std::ranges::any_of(log, [&](const QString& l) { return l.startsWith(line); });
    }

    // Runs the task to its end on virtual time.
    template <typename T>
    T run(platform::Task<T> task) {
        auto handle = platform::spawn(sim.platform().executor().main(), std::move(task));
        sim.exec().runUntilIdle();
        for (int i = 0; i < 30 && !handle.isDone(); ++i) sim.exec().advance(1s);
        EXPECT_TRUE(handle.isDone());
        if constexpr (!std::is_void_v<T>) return handle.value().value_or(T{});
    }

    platform::test::SimScope sim;
    QStringList log;
};

}  // namespace discoverytest
