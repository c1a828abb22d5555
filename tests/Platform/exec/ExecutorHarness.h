#pragma once

#include "Platform/exec/Executor.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform::testing {

using namespace std::chrono_literals;

// Drives one kind of executor in the contract suite.
class ExecutorHarness {
public:
    virtual ~ExecutorHarness() = default;
    virtual Executor& exec() = 0;
    // Runs work until `done` holds; `within` is how much (virtual or real) time it may take.
    virtual bool driveUntil(const std::function<bool()>& done, Duration within) = 0;
    // Lets `d` of time pass while running work.
    virtual void pass(Duration d) = 0;
    virtual QStringList violations() const = 0;
};

class VirtualHarness final : public ExecutorHarness {
public:
    Executor& exec() override { return executor; }
    bool driveUntil(const std::function<bool()>& done, Duration within) override {
        const Duration end = clock.uptime() + within;
        for (;;) {
            executor.runUntilIdle();
            if (done()) return true;
            if (clock.uptime() >= end) return false;
            executor.advance(std::min<Duration>(1ms, end - clock.uptime()));
        }
    }
    void pass(Duration d) override { executor.advance(d); }
    QStringList violations() const override { return executor.violations(); }

    VirtualClock clock;
    VirtualExecutor executor{clock};
};

class RealHarness final : public ExecutorHarness {
public:
    Executor& exec() override { return executor; }
    // Pumps the GUI thread's events in a bounded loop; the margin absorbs a loaded machine.
    bool driveUntil(const std::function<bool()>& done, Duration within) override {
        const auto end = std::chrono::steady_clock::now() + within + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void pass(Duration d) override {
        const auto end = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(1ms);
        }
    }
    QStringList violations() const override { return executor.violations(); }

    RealClock clock;
    RealExecutor executor{clock};
};

enum class ExecutorKind { virtualTime, realThreads };

inline std::unique_ptr<ExecutorHarness> makeHarness(ExecutorKind kind) {
    if (kind == ExecutorKind::virtualTime) return std::make_unique<VirtualHarness>();
    return std::make_unique<RealHarness>();
}

inline std::string kindName(ExecutorKind kind) { return kind == ExecutorKind::virtualTime ? "Virtual" : "Real"; }

}  // namespace platform::testing
