#include "VaroMint_Pro/dock/groups/AppGroupMemberCellState.h"

#include <gtest/gtest.h>

namespace dockgroups_test {
namespace {

using varomint::AppGroupMemberCellState;
using S = varomint::DockIconState;

TEST(AppGroupMemberCellStateTest, LaunchingShowsOnlyWhileTheMemberIsNeitherFocusedNorRunning) {
    struct Case {
        AppGroupMemberCellState cell;
        S expected;
    };
    for (const Case c : {Case{{}, S::idle},
                         Case{{.showsOptimisticLaunch = true}, S::launching},
                         Case{{.isLaunching = true}, S::launching},
                         Case{{.isRunning = true, .showsOptimisticLaunch = true}, S::running},
                         Case{{.isFocused = true, .isLaunching = true}, S::focused},
                         Case{{.isFocused = true, .isRunning = true}, S::focused},
                         Case{{.isRunning = true}, S::running}})
        EXPECT_EQ(c.cell.iconState(), c.expected) << c.cell.isFocused << c.cell.isRunning << c.cell.isLaunching
                                                  << c.cell.showsOptimisticLaunch;
    EXPECT_EQ(AppGroupMemberCellState::cellId("g1", "app:com.apple.mail"), "group-member-g1-app:com.apple.mail");
}

}  // namespace
}  // namespace dockgroups_test
