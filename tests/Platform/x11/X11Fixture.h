#pragma once

#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/log/SystemLog.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Platform.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/XSession.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

namespace varomint::test {

using namespace std::chrono_literals;

class RecordingLog final : public platform::SystemLog {
public:
    void log(const QString&, const QString&, Type, const QString& text) override {
        std::lock_guard lock(mutex_);
        lines_.append(text);
    }
    QStringList lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

// A private X server with openbox, and the X11 areas connected to it on real time.
class X11Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        executor = std::make_unique<platform::RealExecutor>(clock);
        auto made = platform::x11::makeX11DesktopAreas(*executor, &log, x.display());
        ASSERT_TRUE(made) << qPrintable(made.error());
        areas = std::move(*made);
    }
    void TearDown() override {
        areas = {};
        if (executor) executor->shutdown();
    }

    platform::x11::X11Clients& clients() { return areas.session->clients(); }

    // Waits on the server's events.
    bool waitFor(const std::function<bool()>& done, platform::Duration timeout = 5s) {
        return areas.session->waitFor(done, timeout);
    }
    // Waits on the main queue's deliveries (observers, workspace notifications on main).
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
        return pumpMainLoopUntil(done, timeout);
    }

    // The first managed window of `process`, once the manager has it.
    std::optional<platform::x11::ClientWindow> windowOf(ChildProcess* process, const QString& title = {}) {
        if (!process) return std::nullopt;
        const qint32 pid = qint32(process->processId());
        std::optional<platform::x11::ClientWindow> found;
        waitFor([&] {
            for (const auto& w : clients().windows())
                if (w.pid == pid && w.viewable && (title.isEmpty() || w.title == title)) {
                    found = w;
                    return true;
                }
            return false;
        });
        return found;
    }

    XSession x;
    RecordingLog log;
    platform::RealClock clock;
    std::unique_ptr<platform::RealExecutor> executor;
    platform::x11::X11DesktopAreas areas;
};

}  // namespace varomint::test
