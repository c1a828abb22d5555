#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Stands for a closed window: says when it goes, and may retire another as it goes, as a
// view's destructor can.
struct Window {
    Window(std::vector<int>& goneList, int windowId, std::function<void()> destroyed)
        : gone(goneList), id(windowId), onDestroy(std::move(destroyed)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    std::vector<int>& gone;
    int id;
    std::function<void()> onDestroy;
    ~Window() {
        gone.push_back(id);
        if (onDestroy) onDestroy();
    }
};

class RetiredDockWindowsTest : public ::testing::Test {
protected:
    std::shared_ptr<Window> window(int id, std::function<void()> onDestroy = {}) {
        return std::make_shared<Window>(gone, id, std::move(onDestroy));
    }
    platform::test::SimScope sim;
    std::vector<int> gone;
};

TEST_F(RetiredDockWindowsTest, AWindowWaitsOutTheTurnThatClosedItThenGoes) {
    varomint::RetiredDockWindows retired(sim.platform().executor().main());
    retired.keepForATurn(window(1));
    EXPECT_TRUE(gone.empty()) << "the closing event may still run inside it";
    sim.exec().runUntilIdle();
    EXPECT_EQ(gone, std::vector<int>{1});
    EXPECT_EQ(retired.kept(), 0u);
}

TEST_F(RetiredDockWindowsTest, WhatIsStillKeptGoesWithItInOrderAndTheLateTurnDoesNothing) {
    std::optional<varomint::RetiredDockWindows> retired(std::in_place, sim.platform().executor().main());
    retired->keepForATurn(window(1, [&] { retired->keepForATurn(window(3)); }));
    retired->keepForATurn(window(2));
    retired.reset();
    EXPECT_EQ(gone, (std::vector<int>{1, 2, 3})) << "also a window retired while another goes";
    sim.exec().runUntilIdle();
    EXPECT_EQ(gone.size(), 3u);
}

}  // namespace
