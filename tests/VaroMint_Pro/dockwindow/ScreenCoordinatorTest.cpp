#include "DockWindowTestSupport.h"

#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "Quellarix/spaces/WindowOverlaySpace.h"
#include "VaroMint_Pro/dock/window/DockWindowFrame.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/dock/window/ScreenLayoutSignature.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QPointer>

#include <cmath>
#include <limits>
#include <map>

using namespace dockwindowtest;
using namespace varomint;

namespace {

using Frames = std::map<quint32, QRectF>;

class ScreenCoordinatorTest : public CoordinatorDesk {
protected:
    Frames frames() const {
        Frames all;
        for (quint32 id : coordinator->displayIDs()) all[id] = frameOf(id);
        return all;
    }
    // A notification that no target's signature covers: the side display moves while it has
    // no dock.
    void moveUntargetedDisplay(double x) {
        platform::sim::DisplayState side = sideDisplay();
        side.bounds.moveLeft(x);
        sim.desktop().setDisplays({mainDisplay(), side});
    }
};

// Main display: frame (0, 0, 1440, 900), visible (0, 0, 1440, 876). Side display: frame
// (1440, -180, 1920, 1080), visible the same. Defaults: 204 deep at the bottom (16 + 76.8 + 4
// + 100 + 7.2), 254 beside a vertical edge.
TEST_F(ScreenCoordinatorTest, TheDrawerShortcutOpensTheDrawerOfTheDockUnderThePointer) {
    start();
    sim.platform().shortcuts().setShortcut(QStringLiteral("openControlPanelDrawer"),
                                           varomint::kDefaultControlPanelDrawerShortcut);
    varomint::DockNavController& nav = coordinator->dockNavController();
    QStringList opened;
    for (const quint32 display : {1u, 2u}) {
        const QString id = identifier(display);
        nav.registerScreen(id, QUuid::createUuid(), {.openControlPanelDrawer = [&opened, id] { opened.append(id); }});
    }
    sim.input().moveTo(screenOf(2).frame.center());
    EXPECT_TRUE(nav.handleKeyEvent({.keyCode = 8, .modifierFlags = 0x80000}));  // Option-C
    settle();
    EXPECT_EQ(opened, QStringList{identifier(2)});
}

TEST_F(ScreenCoordinatorTest, OneWindowPerTargetDisplayAtItsFrame) {
    struct Case {
        const char* what;
        bool oneDisplay = false;
        std::function<void(ScreenCoordinatorTest&)> configure;
        Frames expected;
    };
    const Case cases[] = {
        {"one display, all screens", true, [](auto&) {}, {{1, {0, 0, 1440, 204}}}},
        {"two displays of different sizes", false, [](auto&) {},
         {{1, {0, 0, 1440, 204}}, {2, {1440, -180, 1920, 204}}}},
        {"main screen only", false, [](auto& t) { t.set(K::dockScreenMode(), DockScreenMode::mainScreen); },
         {{1, {0, 0, 1440, 204}}}},
        {"main screen only: the enabled map is not read", false,
         [](auto& t) {
             t.set(K::dockScreenMode(), DockScreenMode::mainScreen);
             t.set(K::displayDockEnabledMapping(), {{t.identifier(1), false}});
         },
         {{1, {0, 0, 1440, 204}}}},
        {"one display off in all screens", false,
         [](auto& t) { t.set(K::displayDockEnabledMapping(), {{t.identifier(2), false}}); },
         {{1, {0, 0, 1440, 204}}}},
        {"one display, its only dock off", true,
         [](auto& t) { t.set(K::displayDockEnabledMapping(), {{t.identifier(1), false}}); }, {}},
        {"left and right per display", false,
         [](auto& t) {
             t.set(K::displayDockPositionMapping(), {{t.identifier(1), DockPosition::left}, {t.identifier(2), DockPosition::right}});
         },
         {{1, {0, 0, 254, 876}}, {2, {3106, -180, 254, 1080}}}},
        {"a stored top shows at the bottom", false, [](auto& t) { t.set(K::dockPosition(), DockPosition::top); },
         {{1, {0, 0, 1440, 204}}, {2, {1440, -180, 1920, 204}}}},
        {"magnification off: 16 + 48", true, [](auto& t) { t.set(K::enableMagnification(), false); },
         {{1, {0, 0, 1440, 175.2}}}},
        {"reflective shelf: 20 more", true, [](auto& t) { t.set(K::dockReflectiveShelf(), true); },
         {{1, {0, 0, 1440, 224}}}},
        {"bounce off", true, [](auto& t) { t.set(K::enableBounceAnimation(), false); }, {{1, {0, 0, 1440, 196.8}}}},
        {"deeper than the visible frame: cut to it", true, [](auto& t) { t.set(K::dockIconSize(), 400.0); },
         {{1, {0, 0, 1440, 876}}}},
        {"floating over a reserved bottom strip: above it", true,
         [](auto& t) {
             platform::sim::DisplayState d = mainDisplay();
             d.insets = QMarginsF(0, 0, 0, 70);
             t.sim.desktop().setDisplays({d});
         },
         {{1, {0, 70, 1440, 204}}}},
        {"taskbar over a reserved bottom strip: the frame below the menu bar", true,
         [](auto& t) {
             platform::sim::DisplayState d = mainDisplay();
             d.insets = QMarginsF(0, 0, 0, 70);
             t.sim.desktop().setDisplays({d});
             t.set(K::dockStyle(), DockStyle::taskbar);
         },
         {{1, {0, 0, 1440, 204}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.desktop().setDisplays(c.oneDisplay ? QList{mainDisplay()} : QList{mainDisplay(), sideDisplay()});
        c.configure(*this);
        settle();
        start();
        const Frames got = frames();
        ASSERT_EQ(got.size(), c.expected.size());
        for (const auto& [id, frame] : c.expected) {
            ASSERT_TRUE(got.contains(id)) << id;
            const QRectF computed = coordinator->windowFrame(screenOf(id));
            EXPECT_NEAR(computed.x(), frame.x(), 1e-9);
            EXPECT_NEAR(computed.y(), frame.y(), 1e-9);
            EXPECT_NEAR(computed.width(), frame.width(), 1e-9);
            EXPECT_NEAR(computed.height(), frame.height(), 1e-9);
            // The window system keeps whole points.
            EXPECT_TRUE(framesMatch(got.at(id), frame, 0.5)) << got.at(id).height();
            EXPECT_TRUE(coordinator->window(id)->isOrderedIn());
        }
        coordinator.reset();
        settle();
        for (const char* name : {"dockScreenMode", "displayDockEnabledMapping", "displayDockPositionMapping",
                                 "dockPosition", "enableMagnification", "dockReflectiveShelf", "enableBounceAnimation",
                                 "dockIconSize", "dockStyle"})
            Defaults::standard().domain().remove(QString::fromLatin1(name));
    }
}

TEST_F(ScreenCoordinatorTest, WindowsAppearOnTheNextTurnAsNeverKeyDockPanels) {
    coordinator = std::make_unique<ScreenCoordinator>(
        sim.platform(), Defaults::standard(),
        ScreenCoordinator::Services{.previews = previews, .panel = panel, .profiles = profiles, .retiredWindows = retiredWindows, .fileTray = fileTray, .folderContents = folderContents, .screenMemory = screenMemory, .contentFactory = [](const DockWindowContext&) {
                                        return DockWindowContent{std::make_unique<QWidget>(), {}};
                                    }});
    EXPECT_TRUE(coordinator->displayIDs().isEmpty());
    settle();
    ASSERT_EQ(coordinator->displayIDs(), (QList<quint32>{1, 2}));
    const platform::OwnWindows& own = sim.platform().ownWindows();
    const platform::WindowAttributes a = own.attributes(coordinator->window(1));
    EXPECT_EQ(a.level, 18);
    EXPECT_EQ(a.collectionBehavior, 273u);
    EXPECT_EQ(a.styleMask, 0x8080u);
    EXPECT_TRUE(a.nonActivating);
    EXPECT_FALSE(a.canBecomeKey);
    EXPECT_FALSE(a.opaque);
    EXPECT_FALSE(a.hasShadow);
    EXPECT_FALSE(own.isKey(coordinator->window(1)));
    // Every window joins the one overlay space; the shared panel gets it too.
    ASSERT_TRUE(coordinator->overlaySpace());
    EXPECT_EQ(coordinator->window(1)->overlaySpace(), coordinator->overlaySpace());
    EXPECT_EQ(coordinator->window(2)->overlaySpace(), coordinator->overlaySpace());
    EXPECT_EQ(panel.overlaySpace(), coordinator->overlaySpace());

    EXPECT_EQ(logLines(), (QStringList{
                              QStringLiteral("[Screen] init - screens=2"),
                              QStringLiteral("[Screen] teardownWindows - closing 0 windows"),
                              QStringLiteral("[Screen] setupWindows - mode=allScreens targetScreens=2 primaryDisplay=") +
                                  ScreenLayout(sim.platform().screens()).logDescription(sim.platform().screens().screens()[0]) +
                                  QStringLiteral(" targets=[") +
                                  ScreenLayout(sim.platform().screens()).logDescription(sim.platform().screens().screens()[0]) +
                                  QStringLiteral(" | ") +
                                  ScreenLayout(sim.platform().screens()).logDescription(sim.platform().screens().screens()[1]) +
                                  QStringLiteral("]"),
                              QStringLiteral("[Screen] createWindow - displayID=1 frame=(0.0, 0.0, 1440.0, 204.0)"),
                              QStringLiteral("[Screen] createWindow - displayID=2 frame=(1440.0, -180.0, 1920.0, 204.0)"),
                          }));
}

TEST_F(ScreenCoordinatorTest, ABurstOfDisplayChangesRebuildsOnceHalfASecondAfterTheLast) {
    start();
    ASSERT_EQ(contentsBuilt, 2);
    const QStringList before = logLines();
    platform::sim::DisplayState side = sideDisplay();
    side.bounds.moveTop(100);
    sim.desktop().setDisplays({mainDisplay(), side});
    advance(300ms);
    side.bounds.moveTop(200);
    sim.desktop().setDisplays({mainDisplay(), side});
    advance(499ms);
    EXPECT_EQ(logLines().size(), before.size());
    EXPECT_EQ(contentsBuilt, 2);
    advance(1ms);
    const QStringList after = logLines().mid(before.size());
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(after[0], QStringLiteral("[Screen] handleScreenChange - mode=allScreens screens=2 changed=true"));
    // The rebuild's own teardown, then setupWindows' (with nothing left to close).
    EXPECT_EQ(after[1], QStringLiteral("[Screen] teardownWindows - closing 2 windows"));
    EXPECT_EQ(after[2], QStringLiteral("[Screen] teardownWindows - closing 0 windows"));
    EXPECT_EQ(after.count(QStringLiteral("[Screen] handleScreenChange - mode=allScreens screens=2 changed=true")), 1);
    EXPECT_EQ(contentsBuilt, 4);
    // 900 - (200 + 1080) = -380.
    EXPECT_EQ(frameOf(2), QRectF(1440, -380, 1920, 204));
    advance(2s);
    EXPECT_EQ(contentsBuilt, 4);
}

TEST_F(ScreenCoordinatorTest, AChangeOutsideTheTargetsKeepsTheWindows) {
    set(K::displayDockEnabledMapping(), {{identifier(2), false}});
    start();
    DockWindow* window = coordinator->window(1);
    const QString signature = *coordinator->lastAppliedLayoutSignature();
    moveUntargetedDisplay(1500);
    advance(500ms);
    EXPECT_EQ(logLines().mid(logLines().size() - 2),
              (QStringList{QStringLiteral("[Screen] handleScreenChange - mode=allScreens screens=2 changed=false"),
                           QStringLiteral("[Screen] ignoring screen notification with unchanged geometry")}));
    EXPECT_EQ(coordinator->window(1), window);
    EXPECT_EQ(contentsBuilt, 1);
    EXPECT_EQ(coordinator->lastAppliedLayoutSignature(), signature);
}

TEST_F(ScreenCoordinatorTest, AStaleFrameRebuildsUnderAnUnchangedSignature) {
    set(K::displayDockEnabledMapping(), {{identifier(2), false}});
    start();
    // Moved by someone else: rebuilt, after hiding the shared panel.
    coordinator->window(1)->setFrame({0, 0, 1440, 150});
    moveUntargetedDisplay(1600);
    advance(500ms);
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "[Screen] stale window frame with unchanged signature - displayID=1 actual=(0.0, 0.0, 1440.0, 150.0)")));
    EXPECT_EQ(contentsBuilt, 2);
    EXPECT_EQ(frameOf(1), QRectF(0, 0, 1440, 204));
    EXPECT_FALSE(panel.window().isOrderedIn());
}

// A thickness change used to wait for the next display change to find the frames stale.
TEST_F(ScreenCoordinatorTest, AThicknessChangeResizesTheWindowsAtOnce) {
    start();
    DockWindow* main = coordinator->window(1);
    set(K::dockIconSize(), 64.0);  // 21.33 + 102.4 + 4 + 100 + 9.6
    settle();
    EXPECT_EQ(coordinator->window(1), main);
    EXPECT_NEAR(frameOf(1).height(), 64.0 / 3 + 102.4 + 4 + 100 + 9.6, 0.5);
    EXPECT_NEAR(frameOf(2).height(), 64.0 / 3 + 102.4 + 4 + 100 + 9.6, 0.5);
    set(K::enableMagnification(), false);
    settle();
    EXPECT_NEAR(frameOf(1).height(), 64.0 / 3 + 64 + 4 + 100 + 9.6, 0.5);
    set(K::displayDockPositionMapping(), {{identifier(2), DockPosition::left}});
    settle();
    EXPECT_NEAR(frameOf(2).width(), 64.0 / 3 + 64 + 4 + 150 + 9.6, 0.5);
    EXPECT_EQ(frameOf(2).height(), 1080);
    EXPECT_EQ(contentsBuilt, 2);
    // Nothing is stale afterwards: a display notification that changes nothing keeps them.
    platform::sim::DisplayState side = sideDisplay();
    side.vendor = side.vendor;  // same displays, new screen objects
    sim.desktop().setDisplays({mainDisplay(), side});
    advance(500ms);
    EXPECT_EQ(contentsBuilt, 2);
}

TEST_F(ScreenCoordinatorTest, TeardownClearsTheDockFramesOthersRead) {
    start();
    previews.dockOverlap().setDockScreenFrame(identifier(1), {0, 0, 100, 50});
    panel.dockBackgroundFrames.insert(identifier(1), {0, 0, 100, 50});
    const QPointer<DockWindow> window = coordinator->window(1);
    coordinator->teardownWindows();
    // Closed at once, destroyed a turn later: the call may come from inside one of its views.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isOrderedIn());
    EXPECT_TRUE(coordinator->displayIDs().isEmpty());
    EXPECT_TRUE(previews.dockOverlap().dockScreenFrames().isEmpty());
    EXPECT_TRUE(panel.dockBackgroundFrames.isEmpty());
    EXPECT_TRUE(coordinator->lastAppliedLayoutSignature().has_value());
    EXPECT_TRUE(coordinator->overlaySpace());
    settle();
    EXPECT_FALSE(window);
}

TEST_F(ScreenCoordinatorTest, PopoversWidenTheFrameAndExpansionResetsReachEveryDisplay) {
    start();
    const platform::Screen main = sim.platform().screens().screens()[0];
    DockExpansionController* expansion = coordinator->expansionController(1);
    ASSERT_NE(expansion, nullptr);
    const QUuid popover = expansion->beginPopover();
    EXPECT_EQ(coordinator->windowFrame(main), main.visibleFrame);
    expansion->endPopover(popover);
    EXPECT_EQ(coordinator->windowFrame(main), QRectF(0, 0, 1440, 204));
    for (quint32 id : {1u, 2u}) coordinator->expansionController(id)->setState(DockExpansionState::superExpanded);
    coordinator->resetExpansionControllers();
    for (quint32 id : {1u, 2u}) EXPECT_EQ(coordinator->expansionController(id)->state(), DockExpansionState::expanded);
    // A rebuild gives every display fresh states.
    FileTrayState* tray = coordinator->fileTrayState(1);
    coordinator->setupWindows();
    EXPECT_NE(coordinator->expansionController(1), expansion);
    EXPECT_NE(coordinator->fileTrayState(1), tray);
    settle();
}

TEST_F(ScreenCoordinatorTest, AnOverlaySpaceThatCannotBeMadeIsTriedAgainOnEveryWindow) {
    int attempts = 0;
    coordinator = std::make_unique<ScreenCoordinator>(
        sim.platform(), Defaults::standard(),
        ScreenCoordinator::Services{
            .previews = previews,
            .panel = panel,
            .profiles = profiles,
            .retiredWindows = retiredWindows,
            .fileTray = fileTray,
            .folderContents = folderContents, .screenMemory = screenMemory,
            .contentFactory =
                [](const DockWindowContext&) { return DockWindowContent{std::make_unique<QWidget>(), {}}; },
            .makeOverlaySpace =
                [&attempts]()
                -> std::expected<std::shared_ptr<quellarix::WindowOverlaySpace>, quellarix::WindowSpaceError> {
                ++attempts;
                return std::unexpected(quellarix::WindowSpaceError::operationUnavailable(QStringLiteral("SLSSpaceCreate")));
            }});
    settle();
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(coordinator->overlaySpace());
    EXPECT_FALSE(coordinator->window(1)->overlaySpace());
    EXPECT_EQ(logLines(QStringLiteral("[Screen] overlay space unavailable")).size(), 2);
    EXPECT_EQ(logLines(QStringLiteral("[Screen] overlay space unavailable")).first(),
              QStringLiteral("[Screen] overlay space unavailable - ") +
                  quellarix::WindowSpaceError::operationUnavailable(QStringLiteral("SLSSpaceCreate")).description());
}

TEST(DockWindowFrameTest, FramesMatchWithinTheTolerance) {
    const QRectF a(10, 20, 300, 40);
    EXPECT_TRUE(framesMatch(a, {10.5, 19.5, 300.5, 39.5}, 0.5));
    EXPECT_FALSE(framesMatch(a, {10.6, 20, 300, 40}, 0.5));
    EXPECT_FALSE(framesMatch(a, {10, 20, 300, 40.6}, 0.5));
}

TEST(ScreenLayoutSignatureTest, SignatureText) {
    const SignatureScreen a{QStringLiteral("1-2-3"), {0, 0, 400, 300}, {0, 0, 400, 300}, 2};
    const SignatureScreen b{QStringLiteral("0-9-9"), {400.25, -0.25, 10.75, 1}, {1, 2, 3, 4}, 1.0005};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        DockScreenMode mode;
        QList<SignatureScreen> screens;
        QString expected;
    };
    const Case cases[] = {
        {"one screen", DockScreenMode::allScreens, {a}, QStringLiteral("allScreens:1-2-3,0,0,800,600,0,0,800,600,2000")},
        {"halves away from zero, sorted by text", DockScreenMode::mainScreen, {a, b},
         QStringLiteral("mainScreen:0-9-9,801,-1,22,2,2,4,6,8,1001|1-2-3,0,0,800,600,0,0,800,600,2000")},
        {"the list order does not matter", DockScreenMode::mainScreen, {b, a},
         QStringLiteral("mainScreen:0-9-9,801,-1,22,2,2,4,6,8,1001|1-2-3,0,0,800,600,0,0,800,600,2000")},
        {"no targets", DockScreenMode::allScreens, {}, QStringLiteral("allScreens:")},
        {"values out of range are held, never overflow", DockScreenMode::allScreens,
         {{QStringLiteral("x"), {nan, inf, -inf, 1e300}, {}, nan}},
         QStringLiteral("allScreens:x,0,9007199254740992,-9007199254740992,9007199254740992,0,0,0,0,0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layoutSignature(c.mode, c.screens), c.expected);
    }
}

// The dock's start brings the global shortcuts in line with the settings: the store judges sides
// by modifierKeySide, the initializer shortcuts carry the initializer modifier and the drawer's
// shortcut follows its switch.
TEST_F(ScreenCoordinatorTest, TheShortcutsFollowTheSettingsWhenTheDockStarts) {
    platform::ShortcutStore& store = sim.platform().shortcuts();
    ShortcutNames::registerAll(store);
    set(K::modifierKeySide(), ModifierKeySide::rightOnly);
    set(K::keyboardInitializerModifier(), KeyboardInitializerModifier::control);
    set(K::controlPanelDrawerShortcutDisabled(), true);
    store.setShortcut(QString(ShortcutNames::openControlPanelDrawer), platform::Shortcut{8, platform::kCarbonOptionKey});
    start();
    EXPECT_EQ(store.modifierKeySide(), platform::ModifierKeySide::rightOnly);
    const std::optional<platform::Shortcut> navigator = store.shortcut(QString(ShortcutNames::previewNavigator));
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->significantModifiers(), platform::kCarbonControlKey);
    EXPECT_FALSE(store.shortcut(QString(ShortcutNames::openControlPanelDrawer)));
}

}  // namespace
