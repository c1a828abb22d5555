#pragma once

#include "Platform/ax/AX.h"
#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/model/CapturedWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace operations_test {

using quellarix::CapturedWindow;
using quellarix::WindowOperationResult;

constexpr qint32 kMail = 412;
constexpr quint32 kInbox = 812;     // on the primary display
constexpr quint32 kDraft = 902;     // minimized
constexpr quint32 kPanel = 903;     // no buttons
constexpr quint32 kStraddle = 904;  // half on each display, more on the second

// Primary display (0, 0, 1920, 1080) with the visible frame (0, 70, 1920, 985); a second
// display of equal size to its right.
inline platform::sim::Scenario scenario() {
    static const QByteArray json = R"({
      "format": "varomint-sim-scenario/1", "name": "operations",
      "displays": [
        {"id": 1, "uuid": "D-ONE", "bounds": [0, 0, 1920, 1080], "insets": [25, 0, 70, 0], "main": true},
        {"id": 2, "uuid": "D-TWO", "bounds": [1920, 0, 1920, 1080]}
      ],
      "applications": [
        {"pid": 412, "bundleIdentifier": "com.apple.mail", "name": "Mail", "windows": [
          {"id": 812, "title": "Inbox", "frame": [100, 100, 800, 600], "subrole": "AXStandardWindow"},
          {"id": 902, "title": "Draft", "frame": [200, 200, 600, 400], "subrole": "AXStandardWindow", "minimized": true},
          {"id": 903, "title": "Panel", "frame": [300, 300, 200, 200], "closeButton": false, "minimizeButton": false},
          {"id": 904, "title": "Wide", "frame": [1820, 100, 400, 300], "subrole": "AXStandardWindow"}
        ]}
      ]
    })";
    auto parsed = platform::sim::Scenario::parse(json);
    EXPECT_TRUE(parsed.has_value()) << (parsed ? QString() : parsed.error()).toStdString();
    return parsed.value_or(platform::sim::Scenario{});
}

template <typename R>
platform::Task<R> drive(std::shared_ptr<CapturedWindow> window, std::function<platform::Task<R>(CapturedWindow&)> op) {
    auto result = co_await op(*window);
    co_return result;
}

class OperationsTest : public ::testing::Test {
protected:
    // The window as discovery would hold it, without a stored close button.
    std::shared_ptr<CapturedWindow> captured(quint32 id) {
        auto window = std::make_shared<CapturedWindow>();
        const auto state = sim.desktop().window(id);
        EXPECT_TRUE(state.has_value());
        window->id = id;
        window->ownerPID = kMail;
        window->isMinimized = state && state->minimized;
        window->axElement = platform::AXElement(kMail, state ? state->elementId : 0);
        window->appAxElement = sim.platform().ax().createApplication(kMail);
        return window;
    }

    // Runs one operation on the window's copy to its end.
    template <typename R>
    R run(const std::shared_ptr<CapturedWindow>& window, std::function<platform::Task<R>(CapturedWindow&)> op) {
        auto handle = platform::spawn(sim.exec().main(), drive<R>(window, std::move(op)));
        sim.exec().runUntilIdle();
        EXPECT_TRUE(handle.isDone());
        return handle.value().value_or(R{});
    }
    [[nodiscard]] WindowOperationResult<> run(const std::shared_ptr<CapturedWindow>& window,
                                platform::Task<WindowOperationResult<>> (CapturedWindow::*op)()) {
        return run<WindowOperationResult<>>(window, [op](CapturedWindow& w) { return (w.*op)(); });
    }

    bool minimized(quint32 id) { return sim.desktop().window(id)->minimized; }
    bool fullScreen(quint32 id) { return sim.desktop().window(id)->fullScreen; }
    bool mailHidden() { return sim.desktop().application(kMail)->hidden; }

    platform::test::SimScope sim{scenario()};
};

inline bool isAccessibilityFailure(const quellarix::WindowOperationError& error) {
    return std::holds_alternative<quellarix::AccessibilityError>(error) &&
           std::get<quellarix::AccessibilityError>(error) == quellarix::AccessibilityError::operationFailed;
}

inline bool isManipulationError(const quellarix::WindowOperationError& error, quellarix::WindowManipulationError kind) {
    return std::holds_alternative<quellarix::WindowManipulationError>(error) &&
           std::get<quellarix::WindowManipulationError>(error) == kind;
}

}  // namespace operations_test
