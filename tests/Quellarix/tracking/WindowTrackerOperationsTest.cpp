#include "TrackerFixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"

namespace tracking_test {
namespace {

using quellarix::WindowEvent;

template <typename T>
std::optional<T> runToEnd(TrackerTest* test, platform::Task<T> task) {
    auto handle = platform::spawn(platform::Platform::current().executor().main(), std::move(task));
    test->sim.exec().advance(2s);
    return handle.isDone() ? handle.value() : std::nullopt;
}

class TrackerOperationsTest : public TrackerTest {};

TEST_F(TrackerOperationsTest, SuccessfulCloseSuppressesAndReportsOnce) {
    startSettled();
    const auto result = runToEnd(this, tracker->closeWindow(*stored(412, 901)));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901}));
    EXPECT_FALSE(stored(412, 901));
}

TEST_F(TrackerOperationsTest, FailedCloseLeavesWindowAndSendsNothing) {
    startSettled();
    auto mail = *sim.desktop().application(412);
    for (auto& w : mail.windows) w.hasCloseButton = false;  // nothing to press
    sim.desktop().updateApplication(mail);
    auto window = *stored(412, 901);
    window.closeButton.reset();
    const auto result = runToEnd(this, tracker->closeWindow(window));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(disappearedIDs().empty());
    EXPECT_TRUE(stored(412, 901));
}

TEST_F(TrackerOperationsTest, ToggleFullScreenStoresTheWindowsRealState) {
    startSettled();
    sim.desktop().setWindowFullScreen(901, true);
    advance(1s);
    auto stale = *stored(412, 901);
    stale.isFullscreen = false;  // the caller's copy predates the change
    events.clear();
    const auto result = runToEnd(this, tracker->toggleFullScreen(stale));
    ASSERT_TRUE(result && *result);
    const bool real = sim.desktop().window(901)->fullScreen;
    EXPECT_EQ(stored(412, 901)->isFullscreen, real);
}

TEST_F(TrackerOperationsTest, OperationsOnIgnoredOwnerAreSilentNoOps) {
    startSettled();
    tracker->repository().setIgnoredPIDs({412});
    auto window = *stored(412, 902);
    const auto toggled = runToEnd(this, tracker->toggleMinimized(window));
    ASSERT_TRUE(toggled && *toggled);
    EXPECT_EQ(**toggled, window.isMinimized);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sim.desktop().window(902)->minimized);
}

TEST_F(TrackerOperationsTest, MinimizeStoresFlagAndPublishesChange) {
    startSettled();
    const auto result = runToEnd(this, tracker->minimizeWindow(*stored(412, 901)));
    ASSERT_TRUE(result && *result);
    EXPECT_TRUE(sim.desktop().window(901)->minimized);
    EXPECT_TRUE(stored(412, 901)->isMinimized);
    EXPECT_GE(eventsOf<WindowEvent::WindowChanged>().size(), 1u);
}

}  // namespace
}  // namespace tracking_test
