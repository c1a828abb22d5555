#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/badges/BadgeEngine.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/facade/WindowBookkeeping.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/launch/TrackedApplications.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using quellarix::CapturedWindow;
using quellarix::WindowEvent;

// Of the default desktop.
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
constexpr quint32 kInbox = 901;
constexpr quint32 kGone = 424242;  // a window the store does not hold

class WindowBookkeepingTest : public ::testing::Test {
protected:
    WindowBookkeepingTest() {
        CapturedWindow inbox;
        inbox.id = kInbox;
        inbox.ownerPID = kMail;
        inbox.title = QStringLiteral("Inbox");
        inbox.axElement = platform::AXElement(kMail, 9010);
        inbox.appAxElement = platform::AXElement(kMail, 1);
        repository->merge(kMail, {inbox});
    }

    static CapturedWindow windowOf(qint32 pid, quint32 id) {
        CapturedWindow window;
        window.id = id;
        window.ownerPID = pid;
        return window;
    }

    platform::test::SimScope sim{"default"};
    const std::shared_ptr<quellarix::WindowTracker> tracker = quellarix::WindowTracker::create(sim.platform());
    const std::shared_ptr<quellarix::WindowRepository> repository =
        std::make_shared<quellarix::WindowRepository>(sim.platform());
    const std::shared_ptr<quellarix::DockBadgeStore> store = std::make_shared<quellarix::DockBadgeStore>(sim.platform());
    quellarix::LaunchingApplications launching{sim.platform().executor().main(), *tracker};
    quellarix::TrackedApplications tracked{sim.platform(), *repository, launching};
    quellarix::AppWindowStates windowStates{repository, store};
    quellarix::BadgeEngine badges{sim.platform(), store, windowStates, [this] { return tracked.pids(); }};
    quellarix::WindowBookkeeping bookkeeping{sim.platform().executor().main(), *repository, launching, tracked,
                                             badges, windowStates};
};

struct EventCase {
    const char* name;
    WindowEvent event;
    bool endsTheLaunch;
    bool refreshesTracked;
    quint64 mailBumps;
    quint64 safariBumps;
};

TEST_F(WindowBookkeepingTest, EachEventTouchesWhatItMayHaveChanged) {
    const EventCase cases[] = {
        {"a window appeared", {WindowEvent::WindowAppeared{windowOf(kMail, 990)}}, true, true, 1, 0},
        {"a window changed", {WindowEvent::WindowChanged{windowOf(kMail, kInbox)}}, false, true, 1, 0},
        {"a stored window vanished", {WindowEvent::WindowDisappeared{kInbox}}, false, true, 1, 0},
        {"an unknown window vanished", {WindowEvent::WindowDisappeared{kGone}}, false, true, 1, 1},
        {"a stored window's preview", {WindowEvent::PreviewCaptured{kInbox, {}}}, false, false, 1, 0},
        {"an unknown window's preview", {WindowEvent::PreviewCaptured{kGone, {}}}, false, false, 1, 1},
        {"activity", {WindowEvent::WindowActivityDetected{kMail}}, false, false, 0, 0},
    };
    const platform::RunningApplicationRef mail = sim.platform().workspace().runningApplication(kMail);
    ASSERT_TRUE(mail);
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mailState = windowStates.stateFor(kMail);
        const auto safariState = windowStates.stateFor(kSafari);
        repository->ensureEntry(kSafari);  // a new entry, so a refresh shows
        ASSERT_TRUE(launching.willLaunch(mail));

        bookkeeping.handle(c.event);
        EXPECT_EQ(launching.contains(*mail), !c.endsTheLaunch);  // at once, before the flush
        EXPECT_EQ(mailState->windowVersion(), 0u);                 // bumps wait for the flush
        sim.exec().runUntilIdle();

        EXPECT_EQ(tracked.pids().contains(kSafari), c.refreshesTracked);
        EXPECT_EQ(mailState->windowVersion(), c.mailBumps);
        EXPECT_EQ(safariState->windowVersion(), c.safariBumps);

        launching.remove(kMail);
        repository->removeApplication(kSafari);
        tracked.remove(kSafari);
        windowStates.retire(kMail);
        windowStates.retire(kSafari);
    }
}

}  // namespace
