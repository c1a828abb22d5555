#include "VaroMint_Pro/dock/groups/AppGroupTileState.h"

#include <gtest/gtest.h>

namespace dockgroups_test {
namespace {

using varomint::AppGroupRuntime;
using varomint::AppGroupTileState;
using S = varomint::DockIconState;

TEST(AppGroupTileStateTest, AGroupWithNothingRunningKeepsItsCardButIsNotRunning) {
    struct Case {
        bool selected, focused;
        int running;
        bool launching;
        S state, drawn;
        bool isRunning;
    };
    for (const Case c : {Case{false, false, 0, false, S::idle, S::running, false},
                         Case{false, false, 0, true, S::launching, S::launching, false},
                         Case{false, false, 2, true, S::running, S::running, true},
                         Case{false, true, 1, false, S::focused, S::focused, true},
                         Case{true, false, 0, false, S::selected, S::selected, false}}) {
        const AppGroupTileState s =
            AppGroupTileState::of(c.selected, c.focused, AppGroupRuntime{.runningCount = c.running, .isLaunching = c.launching});
        EXPECT_EQ(s.state, c.state) << c.running << c.launching << c.focused << c.selected;
        EXPECT_EQ(s.drawnState, c.drawn) << c.running << c.launching;
        EXPECT_EQ(s.isRunning, c.isRunning) << c.running << c.launching;
    }
}

}  // namespace
}  // namespace dockgroups_test
