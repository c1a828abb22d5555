#pragma once

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <functional>

// A simulated desktop on the default scenario, and helpers to reshape one application.
class SimWindowsTest : public ::testing::Test {
protected:
    explicit SimWindowsTest(const char* scenario = "default") : sim(scenario) {}

    platform::Cb<platform::Duration> passTime() {
        return [this](platform::Duration d) { sim.clock().advance(d); };
    }

    void editApplication(qint64 pid, const std::function<void(platform::sim::ApplicationState&)>& change) {
        auto app = sim.desktop().application(pid);
        ASSERT_TRUE(app);
        change(*app);
        ASSERT_TRUE(sim.desktop().updateApplication(*app));
    }

    void editWindow(quint32 id, const std::function<void(platform::sim::WindowState&)>& change) {
        for (const auto& app : sim.desktop().applications())
            for (const auto& w : app.windows)
                if (w.id == id)
                    return editApplication(app.pid, [&](platform::sim::ApplicationState& a) {
                        for (auto& x : a.windows)
                            if (x.id == id) change(x);
                    });
        FAIL() << "no window " << id;
    }

    void setPermissions(const std::function<void(platform::sim::PermissionState&)>& change) {
        auto permissions = sim.desktop().permissions();
        change(permissions);
        sim.desktop().setPermissions(permissions);
    }

    platform::test::SimScope sim;
};
