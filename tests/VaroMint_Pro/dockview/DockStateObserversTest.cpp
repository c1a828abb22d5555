#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/observers/DockStateObservers.h"
#include "VaroMint_Pro/dock/view/observers/ProfileChangeObserver.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/sim/SimWorkspace.h"

#include <memory>

namespace dockview_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockStateDebounce;
using varomint::TrackedAppsObserver;
using varomint::UngroupedWindowsObserver;
using varomint::WatchedValue;

platform::Queue& mainQueue() { return platform::Platform::current().executor().main(); }

class DockStateObserversTest : public docklaunch_test::DockDeskTest {};

TEST_F(DockStateObserversTest, AChangeAfterQuietCallsAtOnceABurstOnceAfterItsLastAndNothingOnceTheObserverIsGone) {
    int calls = 0;
    auto debounce = std::make_unique<DockStateDebounce>(mainQueue(), [&] { ++calls; });
    // After quiet: called on the queue's next pass, and a second change before then joins it.
    debounce->changed();
    debounce->changed();
    EXPECT_EQ(calls, 0);
    advance(0ms);
    EXPECT_EQ(calls, 1);
    advance(1s);
    EXPECT_EQ(calls, 1);

    // A burst right after a call: once, 0.15 s after its last change.
    debounce->changed();
    advance(0ms);
    EXPECT_EQ(calls, 2);
    for (int i = 0; i < 3; ++i) {
        advance(50ms);
        debounce->changed();
    }
    advance(149ms);
    EXPECT_EQ(calls, 2);
    advance(1ms);
    EXPECT_EQ(calls, 3);
    // Quiet again for 0.15 s: at once.
    advance(150ms);
    debounce->changed();
    advance(0ms);
    EXPECT_EQ(calls, 4);

    // A view torn down while a call is pending: the call goes with it.
    debounce->changed();
    debounce.reset();
    advance(1s);
    EXPECT_EQ(calls, 4);
}

TEST_F(DockStateObserversTest, AnApplicationThatStartsOrQuitsReachesTheTrackedAppsObserver) {
    startTracking();
    int calls = 0;
    auto observer = std::make_unique<TrackedAppsObserver>(facade(), mainQueue(), [&] { ++calls; });
    advance(1s);
    EXPECT_EQ(calls, 0);  // the first value is no change

    platform::sim::ApplicationState app;
    app.pid = 4242;
    app.bundleIdentifier = QStringLiteral("com.example.Editor");
    app.name = QStringLiteral("Editor");
    platform::sim::WindowState window;
    window.id = 4243;
    window.title = QStringLiteral("Untitled");
    window.frame = QRectF(10, 10, 300, 200);
    window.subrole = QStringLiteral("AXStandardWindow");
    window.spaces = {1};
    app.windows = {window};
    ASSERT_TRUE(desk().launchApplication(app));
    advance(3s);
    settle();
    // Launching, then tracked with its window: each step that lies further apart calls again.
    const int afterLaunch = calls;
    EXPECT_GE(afterLaunch, 1);

    ASSERT_TRUE(desk().terminateApplication(4242));
    advance(3s);
    settle();
    EXPECT_GT(calls, afterLaunch);
    const int afterQuit = calls;

    // Started again after quiet: called at once.
    ASSERT_TRUE(desk().launchApplication(app));
    settle();
    EXPECT_EQ(calls, afterQuit + 1);

    // Torn down between a change and its call (a change right after a call waits for quiet).
    ASSERT_TRUE(desk().terminateApplication(4242));
    settle();
    observer.reset();
    advance(3s);
    settle();
    EXPECT_EQ(calls, afterQuit + 1);
}

TEST(DockStateWatchedValues, OnlyALaterDifferentValueIsAChange) {
    WatchedValue<QList<quellarix::DockMinimizedWindow>> orphans;
    const quellarix::DockMinimizedWindow window{.id = QStringLiteral("win:1"), .windowID = 1, .ownerPID = 10,
                                                .title = QStringLiteral("Draft")};
    EXPECT_FALSE(orphans.update({window}));
    auto moved = window;  // another window number and owner: the same tile
    moved.windowID = 2;
    moved.ownerPID = 11;
    EXPECT_FALSE(orphans.update({moved}));
    auto pictured = window;
    pictured.preview = QImage(4, 4, QImage::Format_ARGB32);
    EXPECT_TRUE(orphans.update({pictured}));
    auto renamed = pictured;
    renamed.title = QStringLiteral("Final");
    EXPECT_TRUE(orphans.update({renamed}));

    // Handoff items by id alone.
    WatchedValue<QStringList> handoff;
    const quellarix::DockHandoffItem item{QStringLiteral("handoff:0:Safari"), QStringLiteral("Safari"), QStringLiteral("iPad")};
    EXPECT_FALSE(handoff.update(varomint::HandoffItemsObserver::ids({item})));
    auto relabelled = item;
    relabelled.appName = QStringLiteral("Safari Technology Preview");
    relabelled.deviceStatusLabel.reset();
    EXPECT_FALSE(handoff.update(varomint::HandoffItemsObserver::ids({relabelled})));
    EXPECT_TRUE(handoff.update(varomint::HandoffItemsObserver::ids({})));
}

TEST_F(DockStateObserversTest, UngroupedWindowListsPerApplicationOfTheSet) {
    const auto app = [&](qint32 pid) { return sim.workspace().runningApplication(pid); };
    QHash<qint32, QList<quint32>> windows{{docklaunch_test::kMail, {902, 901}}, {docklaunch_test::kSafari, {1201}}};
    const UngroupedWindowsObserver::WindowsOf windowsOf = [&](const platform::RunningApplicationRef& a) {
        QList<quellarix::CapturedWindow> list;
        for (quint32 id : windows.value(a->processIdentifier())) list.append(quellarix::CapturedWindow{.id = id});
        return list;
    };
    const QList<platform::RunningApplicationRef> tracked = {app(docklaunch_test::kMail), app(docklaunch_test::kSafari),
                                                            app(docklaunch_test::kTextEdit)};
    const QSet<QString> set{QStringLiteral("com.apple.mail"), QStringLiteral("com.apple.TextEdit"),
                            QStringLiteral("com.example.NotRunning")};
    WatchedValue<QList<QList<quint32>>> value;
    // Sorted ids; an application without windows keeps its empty entry; one not running adds none.
    EXPECT_EQ(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf), (QList<QList<quint32>>{{901, 902}, {}}));
    EXPECT_FALSE(value.update(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf)));
    windows[docklaunch_test::kMail] = {901, 902};  // the same windows in another order
    EXPECT_FALSE(value.update(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf)));
    windows[docklaunch_test::kSafari] = {1201, 1203};  // not in the set
    EXPECT_FALSE(value.update(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf)));
    windows[docklaunch_test::kMail] = {901, 902, 903};
    EXPECT_TRUE(value.update(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf)));
    windows.remove(docklaunch_test::kMail);  // its last window closed
    EXPECT_EQ(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf), (QList<QList<quint32>>{{}, {}}));
    EXPECT_TRUE(value.update(UngroupedWindowsObserver::windowIdLists(tracked, set, windowsOf)));
    EXPECT_TRUE(UngroupedWindowsObserver::windowIdLists(tracked, {}, windowsOf).isEmpty());
}

TEST_F(DockStateObserversTest, TheDisplaysProfileChangesOnlyWhenAnotherProfileTakesItsPlace) {
    using varomint::DockConfiguration;
    using varomint::DockProfile;
    using varomint::DockProfileManager;
    DockProfileManager profiles(varomint::Defaults::standard());
    const auto profile = [](const char* id) { return DockProfile(QString::fromLatin1(id), QString::fromLatin1(id), DockConfiguration{}); };
    profiles.setProfiles({profile("home"), profile("work")});
    profiles.setActiveProfile(QStringLiteral("home"));
    int calls = 0;
    varomint::ProfileChangeObserver observer(profiles, QStringLiteral("main"), {}, [&] { ++calls; });
    EXPECT_EQ(observer.shownProfileId(), QStringLiteral("home"));
    EXPECT_EQ(calls, 0);  // the first value

    observer.setDisplayProfileMapping({{QStringLiteral("main"), QStringLiteral("work")}});
    EXPECT_EQ(calls, 1);
    observer.setDisplayProfileMapping({{QStringLiteral("other"), QStringLiteral("home")}, {QStringLiteral("main"), QStringLiteral("work")}});
    EXPECT_EQ(calls, 1);  // another display's entry

    // The shown profile renamed and edited: the same profile.
    DockProfile work = profile("work");
    work.name = QStringLiteral("Office");
    work.configuration.pinnedItems = {varomint::DockItem(varomint::DockItem::Spacer{.id = QStringLiteral("s")})};
    profiles.setProfiles({profile("home"), work});
    EXPECT_EQ(calls, 1);

    // Disabled: the active profile stands in.
    work.isEnabled = false;
    profiles.setProfiles({profile("home"), work});
    EXPECT_EQ(observer.shownProfileId(), QStringLiteral("home"));
    EXPECT_EQ(calls, 2);
    profiles.setProfiles({DockProfile::defaultProfile()});
}

}  // namespace
}  // namespace dockview_test
