#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/store/WindowRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class AppWindowStatesTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{"default"};
    quellarix::AppWindowStates states{std::make_shared<quellarix::WindowRepository>(sim.platform()),
                                      std::make_shared<quellarix::DockBadgeStore>(sim.platform())};
};

TEST_F(AppWindowStatesTest, ABumpMakesNoState) {
    states.bumpWindowVersion(412);
    states.bumpBadgeVersion(412);
    states.bumpAllWindowVersions();
    states.retire(412);
    EXPECT_TRUE(states.pids().isEmpty());
    const auto state = states.stateFor(412);
    EXPECT_EQ(state->windowVersion(), 0u);
    EXPECT_EQ(state->badgeVersion(), 0u);
}

TEST_F(AppWindowStatesTest, BumpingEveryStateLetsAnObserverAskForNewOnes) {
    // Enough new states to grow the table while it is being walked.
    std::vector<std::shared_ptr<quellarix::AppWindowState>> existing;
    for (qint32 pid = 1; pid <= 8; ++pid) existing.push_back(states.stateFor(pid));
    for (const auto& state : existing)
        QObject::connect(state.get(), &quellarix::AppWindowState::windowVersionChanged, [this, pid = state->pid()] {
            for (qint32 other = 1; other <= 64; ++other) states.stateFor(pid * 1000 + other);
        });

    states.bumpAllWindowVersions();

    for (const auto& state : existing) EXPECT_EQ(state->windowVersion(), 1u) << state->pid();
    EXPECT_EQ(states.pids().size(), 8 + 8 * 64);
    EXPECT_EQ(states.stateFor(1001)->windowVersion(), 0u);
}

}  // namespace
