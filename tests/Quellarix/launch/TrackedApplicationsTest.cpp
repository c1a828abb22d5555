#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/launch/TrackedApplications.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Of the default desktop.
constexpr qint32 kFinder = 180;
constexpr qint32 kMail = 412;

class TrackedApplicationsTest : public ::testing::Test {
protected:
    QList<qint32> trackedPIDs() const { return tracked.pids(); }

    platform::test::SimScope sim{"default"};
    const std::shared_ptr<quellarix::WindowTracker> tracker = quellarix::WindowTracker::create(sim.platform());
    quellarix::WindowRepository repository{sim.platform()};
    quellarix::LaunchingApplications launching{sim.platform().executor().main(), *tracker};
    quellarix::TrackedApplications tracked{sim.platform(), repository, launching};
};

TEST_F(TrackedApplicationsTest, AnEntryThatMayStillTurnRegularIsLookedUpAgain) {
    platform::sim::ApplicationState helper;
    helper.pid = 4321;
    helper.bundleIdentifier = QStringLiteral("com.example.Helper");
    helper.name = QStringLiteral("Helper");
    helper.path = QStringLiteral("/Applications/Helper.app");
    helper.policy = platform::Application::ActivationPolicy::accessory;
    ASSERT_TRUE(sim.desktop().launchApplication(helper));
    sim.exec().advance(1s);
    repository.ensureEntry(kMail);
    repository.ensureEntry(4321);

    tracked.refresh();
    EXPECT_EQ(trackedPIDs(), (QList<qint32>{kMail}));

    // The store's entries are the same; the helper's policy is not.
    ASSERT_TRUE(sim.desktop().setActivationPolicy(4321, platform::Application::ActivationPolicy::regular));
    sim.exec().advance(100ms);
    tracked.refresh();
    EXPECT_EQ(trackedPIDs(), (QList<qint32>{kMail, 4321}));
}

TEST_F(TrackedApplicationsTest, ARemovedProcessComesBackWhileTheStoreStillHasItsEntry) {
    repository.ensureEntry(kMail);
    repository.ensureEntry(kFinder);
    tracked.refresh();
    ASSERT_EQ(trackedPIDs(), (QList<qint32>{kFinder, kMail}));
    int changes = 0;
    QObject::connect(&tracked, &quellarix::TrackedApplications::applicationsChanged, [&] { ++changes; });

    tracked.remove(kMail);
    EXPECT_EQ(trackedPIDs(), (QList<qint32>{kFinder}));
    EXPECT_EQ(changes, 1);

    tracked.refresh();
    EXPECT_EQ(trackedPIDs(), (QList<qint32>{kFinder, kMail}));
    EXPECT_EQ(changes, 2);
    tracked.refresh();
    EXPECT_EQ(changes, 2);
}

}  // namespace
