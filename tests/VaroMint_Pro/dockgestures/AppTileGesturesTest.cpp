#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/icons/AppTileGestures.h"
#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace varomint;
using Action = IconGestureAction;
using quellarix::Quellarix;

// Safari (523) has the windows 1201 and 1202 on the fixture desk.
constexpr qint32 kSafari = 523;
constexpr quint32 kStartPage = 1201;
constexpr quint32 kDocumentation = 1202;

platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario.has_value());
    return scenario.value_or(platform::sim::Scenario{});
}

struct Performed {
    qint32 pid = 0;
    Action action = Action::none;
    bool withPreviews = false;
    bool operator==(const Performed&) const = default;
};

void PrintTo(const Performed& p, std::ostream* out) {
    *out << "{pid " << p.pid << ", action " << int(p.action) << ", previews " << p.withPreviews << "}";
}

ScrollInput trackpad(double delta, ScrollInput::Phases phase = ScrollInput::Phase::changed) {
    return {.device = ScrollInput::Device::fluidGesture, .delta = delta, .phase = phase};
}

// The tracked desk on virtual time, one dock window's router and expansion, the shared pinch
// monitor and a record of what the tiles asked to perform.
class AppTileGesturesTest : public ::testing::Test {
protected:
    AppTileGesturesTest() : sim(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        windowLibrary().startTracking();
        sim.exec().advance(3s);
        sim.exec().runUntilIdle();
    }
    ~AppTileGesturesTest() override { windowLibrary.reset(); }

    platform::RunningApplicationRef safari() {
        return platform::Platform::current().workspace().runningApplication(kSafari);
    }

    AppTileGestureInputs inputs(const QString& iconId = QStringLiteral("safari")) {
        return {.iconId = iconId,
                .runningApp = safari(),
                .bundleIdentifier = QStringLiteral("com.apple.Safari"),
                .enableWindowPreviews = true,
                .enableIconGestures = true,
                .requestPreviews = [this] { ++previewRequests; }};
    }

    std::unique_ptr<AppTileGestures> tile(AppTileGestureInputs in) {
        AppTileGestureServices services{
            .pinchMonitor = &monitor,
            .scrollRouter = &router,
            .expansionController = &expansion,
            .bindings = [this] { return bindings; },
            .perform =
                [this](const platform::RunningApplicationRef& app, const std::function<void()>& showPreviews,
                       Action action) {
                    performed.push_back({app ? app->processIdentifier() : 0, action, bool(showPreviews)});
                    if (showPreviews) showPreviews();
                },
            .haptic = [this] { ++haptics; },
            .isPointerInsideDockWindow = [this] { return pointerOnDock; },
            .facade = &windowLibrary(),
        };
        return std::make_unique<AppTileGestures>(std::move(services), std::move(in));
    }

    void pinch(PinchGestureMonitor::Direction direction) {
        monitor.gestureBegan();
        monitor.pinchPassedThreshold(direction);
        monitor.gestureEnded();
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    int tapChanges = 0;
    bool tapOn = false;
    int haptics = 0;
    int previewRequests = 0;
    bool pointerOnDock = true;
    IconGestureBindings bindings;
    std::vector<Performed> performed;
    PinchGestureMonitor monitor{[this](bool on) {
                                    tapOn = on;
                                    ++tapChanges;
                                },
                                [this] { ++haptics; }};
    DockScrollRouter router;
    DockExpansionController expansion;
};

// --- Middle click ---

struct MiddleClickCase {
    const char* name;
    std::optional<quint32> windowID;
    Action action;
    bool closesWindow;       // the bound window closes, the application keeps running
    bool performsAction;     // otherwise the action goes to the application
};

class MiddleClickTest : public AppTileGesturesTest, public ::testing::WithParamInterface<MiddleClickCase> {};

TEST_P(MiddleClickTest, ClosesTheBoundWindowOrPerformsTheAction) {
    const MiddleClickCase& c = GetParam();
    AppTileGestureInputs in = inputs();
    in.windowID = c.windowID;
    in.middleClickAction = c.action;
    auto gestures = tile(in);
    ASSERT_TRUE(gestures->handlesMiddleClick());

    gestures->handleMiddleClick();
    sim.exec().runUntilIdle();

    EXPECT_EQ(!sim.desktop().window(kStartPage).has_value(), c.closesWindow);
    EXPECT_TRUE(sim.desktop().window(kDocumentation).has_value());
    std::vector<Performed> expected;
    if (c.performsAction) expected.push_back({kSafari, c.action, true});
    EXPECT_EQ(performed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MiddleClickTest,
    ::testing::Values(MiddleClickCase{"quitOnWindowTile", kStartPage, Action::quit, true, false},
                      MiddleClickCase{"forceQuitOnWindowTile", kStartPage, Action::forceQuit, true, false},
                      MiddleClickCase{"closeAllOnWindowTile", kStartPage, Action::closeAll, true, false},
                      MiddleClickCase{"quitWhenTheWindowIsGone", 4242u, Action::quit, false, true},
                      MiddleClickCase{"hideOnWindowTileHidesTheApp", kStartPage, Action::hide, false, true},
                      MiddleClickCase{"quitOnAppTile", std::nullopt, Action::quit, false, true},
                      MiddleClickCase{"minimizeAllOnAppTile", std::nullopt, Action::minimizeAll, false, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AppTileGesturesTest, MiddleClickNeedsARunningAppAndAnAction) {
    AppTileGestureInputs in = inputs();
    in.middleClickAction = Action::none;
    EXPECT_FALSE(tile(in)->handlesMiddleClick());

    in = inputs();
    in.runningApp = nullptr;
    auto gestures = tile(in);
    EXPECT_FALSE(gestures->handlesMiddleClick());
    gestures->handleMiddleClick();
    gestures->performGestureAction(Action::quit);
    EXPECT_TRUE(performed.empty());
}

TEST_F(AppTileGesturesTest, PreviewsAreOfferedOnlyWithPreviewsEnabledAndABundleIdentifier) {
    struct Case {
        bool enabled;
        QString bundle;
        bool offered;
    };
    for (const Case& c : {Case{true, QStringLiteral("com.apple.Safari"), true}, Case{false, QStringLiteral("x"), false},
                          Case{true, QString(), false}}) {
        performed.clear();
        previewRequests = 0;
        AppTileGestureInputs in = inputs();
        in.enableWindowPreviews = c.enabled;
        in.bundleIdentifier = c.bundle;
        in.middleClickAction = Action::showWindowPreviews;
        auto gestures = tile(in);
        gestures->handleMiddleClick();
        gestures->performGestureAction(Action::showWindowPreviews);
        ASSERT_EQ(performed.size(), 2u);
        EXPECT_EQ(performed[0].withPreviews, c.offered);
        EXPECT_EQ(previewRequests, c.offered ? 2 : 0);
    }
}

// --- Pinch and swipe bindings ---

struct BindingCase {
    const char* name;
    IconGestureBindings bindings;
    bool registersPinch;
    bool takesOverlay;
};

class GestureBindingTest : public AppTileGesturesTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(GestureBindingTest, ArmsWhatIsBoundAndPerformsIt) {
    const BindingCase& c = GetParam();
    bindings = c.bindings;
    auto gestures = tile(inputs());
    gestures->armGestures();

    EXPECT_EQ(monitor.isRegistered(), c.registersPinch);
    EXPECT_EQ(tapOn, c.registersPinch);
    EXPECT_EQ(router.overlayOwner, c.takesOverlay ? std::optional(QStringLiteral("appIconScroll-safari")) : std::nullopt);
    EXPECT_EQ(bool(router.selectiveOverlayHandler), c.takesOverlay);

    pinch(PinchGestureMonitor::Direction::in);
    pinch(PinchGestureMonitor::Direction::out);
    if (router.selectiveOverlayHandler) {
        EXPECT_TRUE(router.selectiveOverlayHandler(trackpad(-20, ScrollInput::Phase::began)));
        EXPECT_TRUE(router.selectiveOverlayHandler(trackpad(-20)));
    }

    std::vector<Performed> expected;
    for (Action action : {c.bindings.pinchIn, c.bindings.pinchOut, c.bindings.swipeToward})
        if (action != Action::none) expected.push_back({kSafari, action, true});
    EXPECT_EQ(performed, expected);
    // The monitor plays at each pinch it hands on, whatever is bound; the swipe only when it fires.
    EXPECT_EQ(haptics, (c.registersPinch ? 2 : 0) + (c.takesOverlay ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GestureBindingTest,
    ::testing::Values(BindingCase{"nothingBound", {}, false, false},
                      BindingCase{"pinchInOnly", {Action::hide, Action::none, Action::none}, true, false},
                      BindingCase{"pinchOutOnly", {Action::none, Action::showExpose, Action::none}, true, false},
                      BindingCase{"swipeOnly", {Action::none, Action::none, Action::newWindow}, false, true},
                      BindingCase{"all", {Action::minimizeAll, Action::showWindowPreviews, Action::quit}, true, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AppTileGesturesTest, NothingIsArmedWithGesturesOffOrWithoutARunningApp) {
    bindings = {Action::hide, Action::hide, Action::hide};
    AppTileGestureInputs off = inputs();
    off.enableIconGestures = false;
    AppTileGestureInputs notRunning = inputs();
    notRunning.runningApp = nullptr;
    for (const AppTileGestureInputs& in : {off, notRunning}) {
        tile(in)->armGestures();
        EXPECT_FALSE(monitor.isRegistered());
        EXPECT_EQ(tapChanges, 0);
        EXPECT_FALSE(router.overlayOwner.has_value());
    }
}

TEST_F(AppTileGesturesTest, PinchFiresOncePerGestureOnlyInsideADockWindowWithTheBindingOfThatMoment) {
    bindings.pinchIn = Action::hide;
    auto gestures = tile(inputs());
    gestures->armGestures();

    pointerOnDock = false;
    pinch(PinchGestureMonitor::Direction::in);
    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(haptics, 0);

    pointerOnDock = true;
    bindings.pinchIn = Action::minimizeAll;  // read at the pinch, no re-arming
    monitor.gestureBegan();
    monitor.pinchPassedThreshold(PinchGestureMonitor::Direction::in);
    monitor.pinchPassedThreshold(PinchGestureMonitor::Direction::in);
    monitor.gestureEnded();
    EXPECT_EQ(performed, (std::vector<Performed>{{kSafari, Action::minimizeAll, true}}));
    EXPECT_EQ(haptics, 1);
}

TEST_F(AppTileGesturesTest, ABindingChangedFromNoneRegistersAtTheNextArming) {
    auto gestures = tile(inputs());
    gestures->armGestures();
    bindings = {Action::hide, Action::none, Action::quit};
    EXPECT_FALSE(monitor.isRegistered());
    EXPECT_FALSE(router.overlayOwner.has_value());
    gestures->armGestures();
    EXPECT_TRUE(monitor.isRegistered());
    EXPECT_TRUE(router.overlayOwner.has_value());
}

TEST_F(AppTileGesturesTest, DisarmDuringAPinchWaitsForTheGestureToEnd) {
    bindings.pinchOut = Action::hide;
    auto gestures = tile(inputs());
    gestures->armGestures();
    monitor.gestureBegan();
    gestures->disarmGestures();
    EXPECT_TRUE(tapOn);
    monitor.pinchPassedThreshold(PinchGestureMonitor::Direction::out);
    monitor.gestureEnded();
    EXPECT_EQ(performed.size(), 1u);
    EXPECT_FALSE(monitor.isRegistered());
    EXPECT_FALSE(tapOn);
}

// --- Scroll handling ---

TEST_F(AppTileGesturesTest, SwipeTowardTheDockFiresOncePerGesture) {
    bindings.swipeToward = Action::hide;
    auto gestures = tile(inputs());
    gestures->armGestures();
    auto& scroll = router.selectiveOverlayHandler;
    ASSERT_TRUE(scroll);

    EXPECT_TRUE(scroll(trackpad(-10, ScrollInput::Phase::began)));
    EXPECT_TRUE(scroll(trackpad(-20)));  // exactly -30 is not past the threshold
    EXPECT_TRUE(performed.empty());
    EXPECT_TRUE(scroll(trackpad(-0.5)));
    EXPECT_EQ(performed.size(), 1u);
    EXPECT_EQ(haptics, 1);
    EXPECT_TRUE(scroll(trackpad(-50)));  // the rest of the gesture is consumed, not fired
    EXPECT_EQ(performed.size(), 1u);

    EXPECT_FALSE(scroll(trackpad(0, ScrollInput::Phase::ended)));
    EXPECT_EQ(gestures->swipeAccumulator(), 0);
    EXPECT_TRUE(scroll(trackpad(-31, ScrollInput::Phase::began)));
    EXPECT_EQ(performed.size(), 2u);
}

TEST_F(AppTileGesturesTest, InputTheSwipeLeavesToTheDock) {
    bindings.swipeToward = Action::hide;
    auto gestures = tile(inputs());
    gestures->armGestures();
    EXPECT_TRUE(gestures->handleGestureScroll(trackpad(-12, ScrollInput::Phase::began)));

    ScrollInput wheel = trackpad(-100);
    wheel.device = ScrollInput::Device::wheel;
    EXPECT_FALSE(gestures->handleGestureScroll(wheel));
    EXPECT_FALSE(gestures->handleGestureScroll(trackpad(40)));  // away from the dock
    EXPECT_FALSE(gestures->handleGestureScroll(trackpad(0)));
    EXPECT_EQ(gestures->swipeAccumulator(), -12);

    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_FALSE(gestures->handleGestureScroll(trackpad(-100)));
    EXPECT_EQ(gestures->swipeAccumulator(), -12);
    EXPECT_FALSE(gestures->handleGestureScroll(trackpad(-1, ScrollInput::Phase::cancelled)));
    EXPECT_EQ(gestures->swipeAccumulator(), 0);
    EXPECT_TRUE(performed.empty());
}

TEST_F(AppTileGesturesTest, RearmingKeepsTheRunningSwipeAndDisarmingReleasesTheOverlay) {
    bindings.swipeToward = Action::hide;
    auto gestures = tile(inputs());
    gestures->armGestures();
    router.setOverlayBlocksScroll(true);  // left over by an earlier owner
    EXPECT_TRUE(gestures->handleGestureScroll(trackpad(-20, ScrollInput::Phase::began)));
    gestures->armGestures();
    EXPECT_EQ(gestures->swipeAccumulator(), -20);

    gestures->disarmGestures();
    EXPECT_FALSE(gestures->gestureScrollRegistered());
    EXPECT_EQ(gestures->swipeAccumulator(), 0);
    EXPECT_FALSE(router.overlayOwner.has_value());
    EXPECT_FALSE(router.selectiveOverlayHandler);
    EXPECT_FALSE(router.overlayBlocksScroll());
}

TEST_F(AppTileGesturesTest, TheGestureHapticPlaysUnlessFeedbackIsOff) {
    const auto played = [this] { return sim.journal().entries(QStringLiteral("haptics.perform")).size(); };
    const DockIconEnvironment environment = DockIconEnvironment::system(nullptr, nullptr, nullptr);
    ASSERT_TRUE(environment.gestureHaptic);
    for (HapticIntensity intensity : {HapticIntensity::off, HapticIntensity::light, HapticIntensity::full}) {
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::hapticIntensity(), intensity));
        const auto before = played();
        environment.gestureHaptic();
        EXPECT_EQ(played() - before, intensity == HapticIntensity::off ? 0u : 1u) << int(intensity);
    }
}

// --- A late disarm ---

TEST_F(AppTileGesturesTest, ALateDisarmOfOneTileLeavesTheNextTilesGesturesArmed) {
    bindings = {Action::hide, Action::hide, Action::quit};
    auto first = tile(inputs(QStringLiteral("first")));
    auto second = tile(inputs(QStringLiteral("second")));
    first->armGestures();
    second->armGestures();  // the pointer moved on before the first tile heard it leave

    first->disarmGestures();
    EXPECT_TRUE(monitor.isRegistered());
    EXPECT_TRUE(tapOn);
    EXPECT_EQ(router.overlayOwner, std::optional(QStringLiteral("appIconScroll-second")));

    pinch(PinchGestureMonitor::Direction::in);
    EXPECT_TRUE(router.selectiveOverlayHandler(trackpad(-40, ScrollInput::Phase::began)));
    EXPECT_EQ(performed.size(), 2u);

    second->disarmGestures();
    EXPECT_FALSE(monitor.isRegistered());
    EXPECT_FALSE(tapOn);
    EXPECT_FALSE(router.overlayOwner.has_value());
}

TEST_F(AppTileGesturesTest, ATileThatGoesLetsGoOfItsGestures) {
    bindings = {Action::hide, Action::none, Action::quit};
    tile(inputs())->armGestures();
    EXPECT_FALSE(monitor.isRegistered());
    EXPECT_FALSE(router.overlayOwner.has_value());
}

}  // namespace
