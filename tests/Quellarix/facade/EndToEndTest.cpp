#include "FacadeFixture.h"

#include "Quellarix/system/ScreenLockObserver.h"

namespace facade_test {
namespace {

constexpr qint32 kNotes = 720;
constexpr quint32 kNote = 7201;
constexpr quint32 kList = 7202;

// One scripted session on the default desktop, checking the facade's state and both event
// streams after every step.
class EndToEndTest : public FacadeTest {
protected:
    EndToEndTest() {
        windowSubscription = facade().windowEvents([this](const quellarix::WindowEvent& e) { windowEvents.push_back(e); });
        facade().processEvents(&context, [this](const quellarix::ProcessEvent& e) { processEvents.push_back(e); });
    }

    template <typename T>
    int windowEventsOf() const {
        return int(std::count_if(windowEvents.begin(), windowEvents.end(),
                                 [](const auto& e) { return std::holds_alternative<T>(e.payload); }));
    }
    template <typename T>
    int processEventsOf() const {
        return int(std::count_if(processEvents.begin(), processEvents.end(),
                                 [](const auto& e) { return std::holds_alternative<T>(e.payload); }));
    }
    void clearEvents() {
        windowEvents.clear();
        processEvents.clear();
    }

    QObject context;
    platform::Subscription windowSubscription;
    std::vector<quellarix::WindowEvent> windowEvents;
    std::vector<quellarix::ProcessEvent> processEvents;
};

TEST_F(EndToEndTest, ASessionFromLaunchToQuit) {
    using PE = quellarix::ProcessEvent;
    using WE = quellarix::WindowEvent;
    quellarix::ScreenLockObserver lock(sim.platform());

    // Start: the running regular applications are tracked.
    facade().startTracking();
    advance(2s);
    EXPECT_TRUE(facade().isTrackingActive());
    EXPECT_TRUE(pidsOf(facade().trackedApplications()).contains(kMail));
    EXPECT_TRUE(facade().windowedApplicationPIDs().contains(kMail));
    EXPECT_GT(windowEventsOf<WE::WindowAppeared>(), 0);
    clearEvents();

    // Launch: launching until its windows are reported, then tracked and windowed.
    ASSERT_TRUE(sim.desktop().launchApplication(
        app(kNotes, QStringLiteral("com.example.Notes"), 1s, {window(kNote, "Note"), window(kList, "List")})));
    advance(500ms);
    EXPECT_TRUE(pidsOf(facade().launchingApplications()).contains(kNotes));
    EXPECT_EQ(processEventsOf<PE::ApplicationWillLaunch>(), 1);
    const auto notes = facade().appWindowStateForPID(kNotes);
    EXPECT_FALSE(notes->hasWindows());
    advance(2s);
    EXPECT_FALSE(pidsOf(facade().launchingApplications()).contains(kNotes));
    EXPECT_EQ(processEventsOf<PE::ApplicationLaunched>(), 1);
    EXPECT_TRUE(pidsOf(facade().trackedApplications()).contains(kNotes));
    EXPECT_TRUE(facade().windowedApplicationPIDs().contains(kNotes));
    EXPECT_EQ(notes->windowCount(), 2);
    EXPECT_EQ(notes->activeWindowCount(), 2);
    EXPECT_GE(windowEventsOf<WE::WindowAppeared>(), 2);
    EXPECT_GT(notes->windowVersion(), 0u);
    clearEvents();

    // Minimize one: the store and the state follow.
    const quint64 beforeMinimize = notes->windowVersion();
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kList, true));
    advance(2s);
    EXPECT_TRUE(store().window(kList)->isMinimized);
    EXPECT_EQ(notes->activeWindowCount(), 1);
    EXPECT_FALSE(notes->allWindowsMinimized());
    EXPECT_GT(notes->windowVersion(), beforeMinimize);
    EXPECT_GE(windowEventsOf<WE::WindowChanged>(), 1);
    clearEvents();

    // Switch spaces: announced; the windows stay tracked.
    ASSERT_TRUE(sim.desktop().switchToSpace(5));
    advance(2s);
    EXPECT_EQ(processEventsOf<PE::SpaceChanged>(), 1);
    EXPECT_TRUE(facade().windowedApplicationPIDs().contains(kNotes));
    EXPECT_EQ(notes->windowCount(), 2);
    ASSERT_TRUE(sim.desktop().switchToSpace(1));
    advance(2s);
    clearEvents();

    // Lock and unlock: the tracked state is untouched.
    const QList<qint32> trackedBeforeLock = pidsOf(facade().trackedApplications());
    sim.desktop().lockScreen();
    advance(1s);
    EXPECT_TRUE(lock.isLocked());
    sim.desktop().unlockScreen();
    advance(1s);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(pidsOf(facade().trackedApplications()), trackedBeforeLock);
    EXPECT_EQ(notes->windowCount(), 2);
    EXPECT_EQ(windowEventsOf<WE::WindowDisappeared>(), 0);
    clearEvents();

    // Quit: gone from every list, its state retired after a last bump.
    const quint64 beforeQuit = notes->windowVersion();
    ASSERT_TRUE(sim.desktop().terminateApplication(kNotes));
    advance(2s);
    EXPECT_EQ(processEventsOf<PE::ApplicationTerminated>(), 1);
    EXPECT_GE(windowEventsOf<WE::WindowDisappeared>(), 2);
    EXPECT_FALSE(pidsOf(facade().trackedApplications()).contains(kNotes));
    EXPECT_FALSE(facade().windowedApplicationPIDs().contains(kNotes));
    EXPECT_FALSE(notes->hasWindows());
    EXPECT_GT(notes->windowVersion(), beforeQuit);
    EXPECT_NE(facade().appWindowStateForPID(kNotes), notes);
}

}  // namespace
}  // namespace facade_test
