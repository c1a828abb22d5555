#include "ContainerTestSupport.h"
#include "tests/VaroMint_Pro/dockbackgrounds/GlassSystem.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/LiquidCrestDockBackground.h"
#include "VaroMint_Pro/dock/window/ElasticDockBackground.h"
#include "VaroMint_Pro/dock/window/PlaceholderDockView.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/app/DockUpdateViews.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayModifier.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace varomint;
using namespace dockcontainertest;
using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// A fill that shows where it lies and what it was last told.
class RecordingFill : public DockProgressFillView {
public:
    using DockProgressFillView::DockProgressFillView;
    void setProgress(double fraction) override {
        progress = fraction;
        update();
    }
    double progress = -1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(dockProgressFillRect(rect(), progress, DockPosition::bottom), QColor(255, 140, 0, 160));
    }
};

// The program's update as a test steps it.
class SteppedUpdate : public DockUpdateStatus {
public:
    UpdateOverlayLook::Phase phase = UpdateOverlayLook::Phase::idle;
    double progress = 0;
    bool available = false;
    mutable int fillsMade = 0;

    void step(UpdateOverlayLook::Phase next, double nextProgress = 0) {
        phase = next;
        progress = nextProgress;
        emit statusChanged();
    }
    UpdateOverlayLook::Phase updatePhase() const override { return phase; }
    double updateProgress() const override { return progress; }
    bool isUpdateAvailable() const override { return available; }
    DockProgressFillView* makeProgressFill(DockPosition, double, QWidget* parent) const override {
        ++fillsMade;
        return new RecordingFill(parent);
    }
};

const QString kMain = QStringLiteral("main-display");
const QString kSide = QStringLiteral("side-display");

// One dock window as the screen coordinator builds it: a window whose content view is the
// pointer tracker, the container filling it.
struct Host {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    WindowMouseTracker* tracker = new WindowMouseTracker(window.get());
    DockContainerView* container = nullptr;

    void place(const QRectF& screenFrame) {
        platform::Platform::current().ownWindows().setFrame(window.get(), screenFrame);
        tracker->setGeometry(window->rect());
        container->setGeometry(tracker->rect());
        window->show();
    }
};

class DockContainerTest : public ::testing::Test {
protected:
    DockContainerTest() {
        // Window-server bounds: the main display 1512 x 982, a 1920 x 1080 display to its right.
        sim.desktop().setDisplays(
            {{.id = 1, .vendor = 1, .model = 1, .serial = 1, .uuid = QStringLiteral("A"), .bounds = {0, 0, 1512, 982},
              .scale = 2, .insets = {}, .main = true},
             {.id = 2, .vendor = 2, .model = 2, .serial = 2, .uuid = QStringLiteral("B"),
              .bounds = {1512, 0, 1920, 1080}, .scale = 1, .insets = {}, .main = false}});
        settle();
    }

    std::unique_ptr<Host> make(const platform::Screen& screen, const QString& id, const DockSettings& settings,
                               const QRectF& windowFrame, DockContainerView::BackgroundFactory background = {},
                               DockUpdateStatus* updateStatus = nullptr, LiquidGlass* glass = nullptr) {
        auto host = std::make_unique<Host>();
        DockContainerServices services{.screen = screen,
                                       .screenIdentifier = id,
                                       .displayKey = DisplayKey(id),
                                       .expansionController = &expansion,
                                       .varoMintService = &previews,
                                       .dockNavController = &nav,
                                       .updateStatus = updateStatus,
                                       .panelCoordinator = &panel,
                                       .profiles = &profiles,
                                       .liquidGlass = glass};
        services.intellihide.updateDockFrame = [this](const QString& key, const QRectF& strip) { strips[key] = strip; };
        services.intellihide.removeScreen = [this](const QString& key) { strips.remove(key); };
        host->container = new DockContainerView(std::move(services), settings, {}, std::move(background), host->tracker);
        host->place(windowFrame);
        settle();
        return host;
    }

    template <typename T>
    void set(const SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        Defaults::standard().set(key, value);
        settle();
    }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }

    platform::test::SimScope sim;
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(sim.platform());
    varomint::ScreenFunctionsState screenMemory;
    PreviewService previews{*facade, screenMemory};
    PanelCoordinator panel{screenMemory};
    DockProfileManager profiles{Defaults::standard()};
    DockExpansionController expansion;
    KeyboardInputRouter router;
    DockNavController nav{&router};
    QHash<QString, QRectF> strips;
};

TEST_F(DockContainerTest, FramesOnEveryEdgeAndStyleOnTwoDisplays) {
    struct Case {
        const char* name;
        platform::Screen screen;
        QString id;
        DockPosition edge;
        DockStyle style;
        bool pinned;
        QRectF window;       // screen space
        QRectF dockFrame;    // window space
        QRectF strip, background;  // screen space
    };
    platform::Screen side = sideScreen();
    side.visibleFrame = side.frame;
    const Case cases[] = {
        {"main, bottom, floating", mainScreen(), kMain, DockPosition::bottom, DockStyle::floating, false,
         {0, 0, 1512, 140}, {525, 78, 462, 58}, {0, 4, 1512, 58}, {520, -1, 472, 68}},
        {"main, stored top shows at the bottom", mainScreen(), kMain, DockPosition::top, DockStyle::floating, false,
         {0, 0, 1512, 140}, {525, 78, 462, 58}, {0, 4, 1512, 58}, {520, -1, 472, 68}},
        {"main, right, pinned to the footer", mainScreen(), kMain, DockPosition::right, DockStyle::floating, true,
         {1372, 0, 140, 982}, {78, 420, 58, 462}, {1450, 0, 58, 982}, {1445, 95, 68, 472}},
        {"side, left, taskbar", side, kSide, DockPosition::left, DockStyle::taskbar, false, {1512, -98, 140, 1080},
         {4, 4, 58, 1072}, {1516, -98, 58, 1080}, {1511, -99, 68, 1082}},
        {"side, bottom, floating", side, kSide, DockPosition::bottom, DockStyle::floating, false,
         {1512, -98, 1920, 140}, {729, 78, 462, 58}, {1512, -94, 1920, 58}, {2236, -99, 472, 68}},
    };
    for (const Case& c : cases) {
        DockSettings s = defaults();
        s.appearance.dockPosition = c.edge;
        s.dockStyle = c.style;
        s.pinEnabled = c.pinned;
        s.pinEnd = DockPinEnd::footer;
        auto host = make(c.screen, c.id, s, c.window);
        EXPECT_EQ(host->container->frameRegistry().frame(QStringLiteral("dockFrame")), c.dockFrame) << c.name;
        EXPECT_EQ(host->container->dockFrameStore().frame(), c.dockFrame) << c.name;
        EXPECT_EQ(strips.value(c.id), c.strip) << c.name;
        EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(c.id), c.strip) << c.name;
        EXPECT_EQ(panel.dockBackgroundFrames.value(c.id), c.background) << c.name;
    }
}

TEST_F(DockContainerTest, TwoDisplaysReportUnderTheirOwnKeys) {
    platform::Screen side = sideScreen();
    side.visibleFrame = side.frame;
    auto main = make(mainScreen(), kMain, defaults(), {0, 0, 1512, 140});
    auto other = make(side, kSide, defaults(), {1512, -98, 1920, 140});
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF(0, 4, 1512, 58));
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kSide), QRectF(1512, -94, 1920, 58));
    EXPECT_EQ(panel.dockBackgroundFrames.value(kMain), QRectF(520, -1, 472, 68));
    EXPECT_EQ(panel.dockBackgroundFrames.value(kSide), QRectF(2236, -99, 472, 68));
    // A container going away takes its display out of the intellihide monitor only.
    other.reset();
    EXPECT_FALSE(strips.contains(kSide));
    EXPECT_TRUE(strips.contains(kMain));
    EXPECT_TRUE(previews.dockOverlap().dockScreenFrames().contains(kSide));
}

TEST_F(DockContainerTest, HitRegionOfTheWindow) {
    DockSettings s = defaults();
    s.appearance.enableMagnification = true;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    WindowMouseTracker& t = *host->tracker;
    EXPECT_EQ(t.edgeGuardRect, QRectF(504.5, 78, 503, 78.5));
    EXPECT_EQ(t.baseHitRect, QRectF(0, 78, 1512, 78.5));
    EXPECT_EQ(t.hitRect(), t.baseHitRect);
    EXPECT_EQ(t.dockContentRect, QRectF(525, 78, 462, 58));
    EXPECT_NEAR(t.magnificationOverflow, 28.8, 1e-9);
    EXPECT_TRUE(t.restrictsHitTestToRect);
    EXPECT_EQ(t.inputRegion(), QRect(0, 78, 1512, 79));
    EXPECT_EQ(t.coordinator(), &host->container->magnificationCoordinator());

    // While magnification is active the hit rectangle reaches into the screen by the overflow.
    host->container->magnificationCoordinator().setMagnificationActive(true);
    t.refreshHitRect();
    EXPECT_NEAR(t.hitRect().top(), 78 - 28.8, 1e-9);

    // An open popover lets the whole window take the pointer.
    const QUuid token = expansion.beginPopover();
    host->container->updateHitRect();
    EXPECT_FALSE(t.restrictsHitTestToRect);
    EXPECT_EQ(t.inputRegion(), t.rect());
    expansion.endPopover(token);

    // The second tier: exactly the guard, clicks not remapped.
    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_EQ(t.baseHitRect, t.edgeGuardRect);
    EXPECT_FALSE(t.remapEdgeClicks);
    expansion.setState(DockExpansionState::expanded);
}

TEST_F(DockContainerTest, HiddenDockPublishesZeroFramesAndNoHitRegion) {
    DockSettings s = defaults();
    s.enableAutoHide = true;
    s.autoHideMode = DockAutoHideMode::always;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    EXPECT_FALSE(host->container->autoHideState().isVisible());
    EXPECT_EQ(strips.value(kMain), QRectF(0, 4, 1512, 58));
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF());
    EXPECT_EQ(panel.dockBackgroundFrames.value(kMain), QRectF());
    EXPECT_EQ(host->tracker->baseHitRect, QRectF());
    EXPECT_EQ(host->tracker->edgeGuardRect, QRectF());

    // Shown by auto-hide: the background and hit region come back, the screen frame stays zero.
    host->container->autoHideState().setVisible(true, AutoHideState::Change::withoutAnimation);
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF());
    EXPECT_EQ(panel.dockBackgroundFrames.value(kMain), QRectF(520, -1, 472, 68));
    EXPECT_EQ(host->tracker->baseHitRect, QRectF(0, 78, 1512, 78.5));
}

TEST_F(DockContainerTest, AutoHideSlidesTheDrawingButNotTheReportedFrame) {
    DockSettings s = defaults();
    s.enableAutoHide = true;
    s.autoHideMode = DockAutoHideMode::always;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    DockContainerView& c = *host->container;
    EXPECT_GT(c.slideOffset().y(), 0);  // below the screen's bottom edge
    EXPECT_EQ(c.frameRegistry().frame(QStringLiteral("dockFrame")), QRectF(525, 78, 462, 58));
    c.autoHideState().setVisible(true, AutoHideState::Change::withoutAnimation);
    EXPECT_EQ(c.slideOffset(), QPointF());
    EXPECT_EQ(c.dockView()->geometry(), QRect(525, 78, 462, 58));
}

TEST_F(DockContainerTest, FullScreenSpaceParksTheDockAndFadesTooltips) {
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1512, 140});
    DockContainerView& c = *host->container;
    ASSERT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF(0, 4, 1512, 58));
    c.setFullscreenOnThisDisplay(true);
    settle();
    EXPECT_NE(c.fullscreenPhase().phase(), FullscreenDockPhase::revealed);
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF());
    EXPECT_EQ(panel.dockBackgroundFrames.value(kMain), QRectF());
    EXPECT_EQ(host->tracker->baseHitRect, QRectF());
    EXPECT_TRUE(c.makeTooltipGate(TooltipData{}).isContentFaded);
    c.setFullscreenOnThisDisplay(false);
    settle();
    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF(0, 4, 1512, 58));
    EXPECT_FALSE(c.makeTooltipGate(TooltipData{}).isContentFaded);
}

TEST_F(DockContainerTest, AWindowOverTheStripHidesAWindowOverlapDock) {
    set(K::enableAutoHide(), true);
    set(K::dockAutoHideMode(), DockAutoHideMode::windowOverlap);
    DockIntellihideMonitor intellihide(sim.platform());
    settle();
    ASSERT_TRUE(intellihide.isActive());
    auto host = std::make_unique<Host>();
    DockContainerServices services{.screen = mainScreen(), .screenIdentifier = kMain, .displayKey = DisplayKey(kMain),
                                   .expansionController = &expansion, .varoMintService = &previews,
                                   .dockNavController = &nav, .panelCoordinator = &panel, .profiles = &profiles,
                                   .intellihideMonitor = &intellihide};
    host->container = new DockContainerView(std::move(services), DockSettings::current(), {}, {}, host->tracker);
    host->place({0, 0, 1512, 140});
    settle();
    ASSERT_TRUE(host->container->autoHideState().isVisible());
    EXPECT_FALSE(host->container->autoHideApplies());

    // A window reaching down into the dock's strip (window-server space: y down from the top).
    intellihide.recomputeIntellihideOverlap({QRectF(100, 500, 800, 440)});
    settle();
    EXPECT_TRUE(host->container->autoHideApplies());
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(host->container->autoHideState().isVisible());
    EXPECT_EQ(previews.dockOverlap().dockScreenFrames().value(kMain), QRectF());
    EXPECT_EQ(host->tracker->baseHitRect, QRectF());

    // The window gone, the dock comes back.
    intellihide.recomputeIntellihideOverlap({});
    settle();
    sim.exec().advance(1s);
    settle();
    EXPECT_TRUE(host->container->autoHideState().isVisible());
    EXPECT_EQ(panel.dockBackgroundFrames.value(kMain), QRectF(520, -1, 472, 68));
}

TEST_F(DockContainerTest, AHiddenDockTakesThePointerOnlyInItsRevealZone) {
    DockSettings s = defaults();
    s.enableAutoHide = true;
    s.autoHideMode = DockAutoHideMode::always;
    s.autoHideRevealOnlyInDockArea = true;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    WindowMouseTracker& t = *host->tracker;
    ASSERT_FALSE(host->container->autoHideState().isVisible());
    // One device pixel along the bottom edge, as long as the dock.
    EXPECT_EQ(t.inputRegion(), QRect(525, 139, 462, 1));

    // The pointer at the bottom edge of the screen, over where the dock belongs.
    sim.input().moveTo(QPointF(700, 0.25));
    QMouseEvent move(QEvent::MouseMove, QPointF(700, 139.75), QPointF(700, 139.75), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&t, &move);
    sim.exec().advance(2s);
    settle();
    EXPECT_TRUE(host->container->autoHideState().isVisible());
    EXPECT_EQ(t.inputRegion(), QRect(0, 78, 1512, 79));
}

TEST_F(DockContainerTest, StartsShownUnlessAutoHideAlwaysApplies) {
    struct Case {
        bool enabled;
        DockAutoHideMode mode;
        bool visible;
    };
    for (const Case c : {Case{false, DockAutoHideMode::always, true}, Case{true, DockAutoHideMode::windowOverlap, true},
                         Case{true, DockAutoHideMode::always, false}}) {
        DockSettings s = defaults();
        s.enableAutoHide = c.enabled;
        s.autoHideMode = c.mode;
        auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
        EXPECT_EQ(host->container->autoHideState().isVisible(), c.visible);
    }
}

TEST_F(DockContainerTest, PlainAndStructuralSettingsChanges) {
    auto host = make(mainScreen(), kMain, DockSettings::current(), {0, 0, 1512, 140});
    DockContainerView& c = *host->container;
    c.appear();
    settle();
    QList<DockSettingsChange> changes;
    QObject::connect(&c, &DockContainerView::dockSettingsChanged, [&](DockSettingsChange change) { changes.append(change); });

    // Writing a value the snapshot already holds changes nothing.
    set(K::enableTooltips(), c.dockSettings().enableTooltips);
    EXPECT_EQ(changes.size(), 0);

    // A plain key: in place at once, no slide, the window's depth untouched.
    set(K::enableTooltips(), !c.dockSettings().enableTooltips);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0), DockSettingsChange::plain);
    EXPECT_FALSE(c.magnificationCoordinator().isStructuralSlideActive());

    // The icon size: a structural change under a 0.45 s slide (the screen coordinator resizes the window).
    set(K::dockIconSize(), 64);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1), DockSettingsChange::structural);
    EXPECT_EQ(c.dockSettings().appearance.iconSize, 64);
    EXPECT_TRUE(c.magnificationCoordinator().isStructuralSlideActive());
    EXPECT_TRUE(c.magnificationCoordinator().pauseReasons().contains(
        MagnificationPauseReason::of(MagnificationPauseReason::Kind::structuralSlide)));
    sim.exec().advance(449ms);
    EXPECT_TRUE(c.magnificationCoordinator().isStructuralSlideActive());
    sim.exec().advance(1ms);
    EXPECT_FALSE(c.magnificationCoordinator().isStructuralSlideActive());
    EXPECT_TRUE(c.magnificationCoordinator().pauseReasons().isEmpty());
    // The fitted size the dock view reports reaches the magnification.
    EXPECT_EQ(c.magnificationCoordinator().iconSize, 64);

    // With animations off the structural pause takes no time at all.
    set(K::globalAnimationSpeed(), 4.0);
    EXPECT_EQ(changes.size(), 2);  // not an observed key
    set(K::dockIconSize(), 56);
    EXPECT_FALSE(c.magnificationCoordinator().isStructuralSlideActive());
}

TEST_F(DockContainerTest, DragMonitorFollowsWhetherADragCanMatter) {
    DockSettings s = defaults();
    s.externalDropBehavior = DockExternalDropBehavior::dragToApp;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    DockContainerView& c = *host->container;
    c.appear();
    EXPECT_FALSE(c.dragMonitor().isInstalled());

    DockSettings next = c.dockSettings();
    next.enableAutoHide = true;
    next.autoHideMode = DockAutoHideMode::always;
    next.externalDropBehavior = DockExternalDropBehavior::fileTray;
    next.enableFileTray = true;
    c.receiveSettings(next);
    EXPECT_TRUE(c.dragMonitor().isInstalled());

    c.dragMonitor().handleEvent({.type = platform::kNSEventTypeLeftMouseDragged});
    EXPECT_TRUE(c.dragMonitor().isDragActive());
    c.dragMonitor().setDropTargeted(true);
    c.dragMonitor().handleEvent({.type = platform::kNSEventTypeLeftMouseUp});
    EXPECT_FALSE(c.dragMonitor().isDragActive());
    EXPECT_FALSE(c.dragMonitor().isDropTargeted());

    // Auto-hide off while drops go to the file tray keeps it; both off removes it.
    next.enableAutoHide = false;
    c.receiveSettings(next);
    EXPECT_TRUE(c.dragMonitor().isInstalled());
    c.dragMonitor().handleEvent({.type = platform::kNSEventTypeLeftMouseDragged});
    next.enableFileTray = false;
    c.receiveSettings(next);
    EXPECT_FALSE(c.dragMonitor().isInstalled());
    EXPECT_FALSE(c.dragMonitor().isDragActive());

    // The hand hide needs it too, from the next check on.
    nav.setDockManuallyHidden(true);
    next.enableTooltips = !next.enableTooltips;
    c.receiveSettings(next);
    EXPECT_TRUE(c.dragMonitor().isInstalled());
}

TEST_F(DockContainerTest, ShortcutsRegisterNavigationOnce) {
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1512, 140});
    DockContainerView& c = *host->container;
    c.handleShortcutsEnabledChange(true);
    ASSERT_TRUE(nav.keyboardRegistration());
    const QUuid first = nav.keyboardRegistration()->id();
    c.handleShortcutsEnabledChange(false);
    c.handleShortcutsEnabledChange(true);
    EXPECT_EQ(nav.keyboardRegistration()->id(), first);
}

TEST_F(DockContainerTest, SwitchingShortcutsOnInTheSettingsRegistersNavigation) {
    DockSettings s = defaults();
    s.enableKeyboardShortcuts = false;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140});
    EXPECT_FALSE(nav.keyboardRegistration());
    s.enableKeyboardShortcuts = true;
    host->container->receiveSettings(s);
    ASSERT_TRUE(nav.keyboardRegistration());
    EXPECT_FALSE(nav.keyboardRegistration()->isCancelled());
}

// The background draws the shown profile's image: another profile gets a background of its own.
TEST_F(DockContainerTest, AProfileChangeRebuildsTheBackground) {
    int built = 0;
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1512, 140}, [&built](const DockSettings&, QWidget* parent) {
        ++built;
        return new QWidget(parent);
    });
    ASSERT_EQ(built, 1);
    host->container->handleProfileChanged();
    EXPECT_EQ(built, 2);
}

TEST_F(DockContainerTest, ProfileChangeWithTheSecondTierOpenKeepsMagnificationPaused) {
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1512, 140});
    MagnificationCoordinator& m = host->container->magnificationCoordinator();
    m.pause(MagnificationPauseReason::of(MagnificationPauseReason::Kind::scroll));
    m.scrollOffset = 30;
    expansion.setState(DockExpansionState::superExpanded);
    host->container->handleProfileChanged();
    EXPECT_EQ(m.pauseReasons(), QSet<MagnificationPauseReason>{MagnificationPauseReason::of(
                                    MagnificationPauseReason::Kind::fileTrayOpen)});
    EXPECT_EQ(m.scrollOffset, 0);
    EXPECT_GT(m.deadZoneSuppressedUntil, 0);
    expansion.setState(DockExpansionState::expanded);
}

// The container drawn over a desktop-like backdrop: the placeholder row sits on its background on
// its edge (a floating dock at the bottom and left, a taskbar on the right), clear elsewhere.
TEST_F(DockContainerTest, RendersTheDockOnItsEdge) {
    for (const auto& [edge, style] : {std::pair{DockPosition::bottom, DockStyle::floating},
                                      std::pair{DockPosition::left, DockStyle::floating},
                                      std::pair{DockPosition::right, DockStyle::taskbar}}) {
        DockSettings s = defaults();
        s.appearance.dockPosition = edge;
        s.dockStyle = style;
        const QRectF frame = edge == DockPosition::bottom ? QRectF(0, 0, 1000, 140) : QRectF(1372, 0, 140, 700);
        auto host = make(mainScreen(), kMain, s, frame);
        host->window->setAttribute(Qt::WA_TranslucentBackground);
        QImage image(host->window->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(70, 110, 160));
        QPainter painter(&image);
        painter.drawPixmap(0, 0, host->window->grab());
        painter.end();
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            image.save(dir + QStringLiteral("/dock-container-%1.png").arg(static_cast<int>(edge)));
        const QRectF dock = *host->container->frameRegistry().frame(QStringLiteral("dockFrame"));
        // Between two tiles the dock's background shows over the backdrop.
        const QPoint between = edge == DockPosition::left ? QPoint(qRound(dock.left() + 3), qRound(dock.center().y()))
                                                          : QPoint(qRound(dock.center().x()), qRound(dock.top() + 3));
        EXPECT_NE(image.pixel(between), QColor(70, 110, 160).rgb());
        EXPECT_EQ(image.pixel(5, 5), QColor(70, 110, 160).rgb());
    }
}

// The liquid crest is drawn only with the system's glass the container is handed, and only where
// that glass offers the chosen flavour; otherwise the floating dock keeps its elastic background.
TEST_F(DockContainerTest, DrawsTheLiquidCrestOnlyWithTheSystemGlassItIsGiven) {
    DockSettings s = defaults();
    s.dockLiquidCrestEnabled = true;
    s.appearance.enableMagnification = true;
    s.dockBackgroundStyle = DockBackgroundStyle::liquidGlass;
    s.dockLiquidGlassFlavor = DockLiquidGlassFlavor::regular;
    test::GlassSystem offering;
    offering.offerPrivate({DockLiquidGlassFlavor::regular});
    LiquidGlass offered(offering.resolver);
    const test::GlassSystem bare;
    LiquidGlass none(bare.resolver);
    const struct Case {
        const char* name;
        LiquidGlass* glass;
        bool crest;
    } cases[] = {{"no glass handed", nullptr, false}, {"glass the system lacks", &none, false}, {"the system's glass", &offered, true}};
    for (const Case& c : cases) {
        auto host = make(mainScreen(), kMain, s, {0, 0, 1000, 140}, {}, nullptr, c.glass);
        EXPECT_EQ(host->container->findChild<LiquidCrestDockBackground*>() != nullptr, c.crest) << c.name;
        EXPECT_EQ(host->container->findChild<ElasticDockBackground*>() != nullptr, !c.crest) << c.name;
    }
}

// A floating dock's background stretched by the magnification is drawn whole in the container:
// its ends lie out by the published expansions, past the dock's frame, not cut off at it.
TEST_F(DockContainerTest, DrawsTheStretchedBackgroundWholeAroundTheDock) {
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1000, 140});
    ASSERT_TRUE(host->container->findChild<ElasticDockBackground*>());
    host->window->setAttribute(Qt::WA_TranslucentBackground);
    // Drawn once it has faded in.
    sim.exec().advance(1s);
    settle();
    const QRgb backdrop = QColor(70, 110, 160).rgb();
    // Bare backdrop, within the few levels that the window's nearly invisible layers add.
    const auto bare = [backdrop](QRgb c) {
        return std::abs(qRed(c) - qRed(backdrop)) + std::abs(qGreen(c) - qGreen(backdrop)) +
                   std::abs(qBlue(c) - qBlue(backdrop)) <= 3;
    };
    const auto render = [&](const QString& name) {
        QImage image(host->window->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(backdrop);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, host->window->grab());
        painter.end();
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            image.save(dir + QStringLiteral("/dock-container-background-%1.png").arg(name));
        return image;
    };
    const QRectF dock = *host->container->frameRegistry().frame(QStringLiteral("dockFrame"));
    const int y = qRound(dock.center().y());
    const int leading = qRound(dock.left()) - 35;
    const int trailing = qRound(dock.right()) + 15;
    const QImage rest = render(QStringLiteral("rest"));
    EXPECT_TRUE(bare(rest.pixel(leading, y)));
    EXPECT_TRUE(bare(rest.pixel(trailing, y)));
    // The window's outline (its shape without a compositing manager) follows the stretch.
    const QPainterPath& outline = host->tracker->opaqueOutline();
    EXPECT_FALSE(outline.contains(QPointF(leading, y)));
    EXPECT_FALSE(outline.contains(QPointF(trailing, y)));

    MagnificationCoordinator& m = host->container->magnificationCoordinator();
    m.state().setExpansions(40, 20);
    m.applyStretch();
    const QImage stretched = render(QStringLiteral("stretched"));
    EXPECT_FALSE(bare(stretched.pixel(leading, y)));
    EXPECT_FALSE(bare(stretched.pixel(trailing, y)));
    EXPECT_TRUE(bare(stretched.pixel(leading - 10, y)));
    EXPECT_TRUE(bare(stretched.pixel(trailing + 10, y)));
    EXPECT_TRUE(host->tracker->opaqueOutline().contains(QPointF(leading, y)));
    EXPECT_TRUE(host->tracker->opaqueOutline().contains(QPointF(trailing, y)));
    EXPECT_FALSE(host->tracker->opaqueOutline().contains(QPointF(leading - 10, y)));

    // Back to rest on its spring: the outline keeps the ends while they are drawn, and lets them
    // go with them.
    m.state().setExpansions(0, 0);
    m.applyStretch(true);
    EXPECT_TRUE(host->tracker->opaqueOutline().contains(QPointF(leading, y)));
    sim.exec().advance(1s);
    sim.processQtEvents();
    EXPECT_TRUE(bare(render(QStringLiteral("rest-again")).pixel(leading, y)));
    EXPECT_FALSE(host->tracker->opaqueOutline().contains(QPointF(leading, y)));
    EXPECT_FALSE(host->tracker->opaqueOutline().contains(QPointF(trailing, y)));
}

// The liquid crest is laid over the dock with its overhang: past both ends by its lateral pad
// and inward by its cross headroom, the dock's frame staying where it was.
TEST_F(DockContainerTest, LaysTheLiquidCrestOverTheDockWithItsOverhang) {
    DockSettings s = defaults();
    s.appearance.enableMagnification = true;
    s.appearance.magnificationScale = 1.6;
    LiquidCrestDockBackground* crest = nullptr;
    auto host = make(mainScreen(), kMain, s, {0, 0, 1512, 140}, [&](const DockSettings& settings, QWidget* parent) {
        auto* container = static_cast<DockContainerView*>(parent);
        crest = new LiquidCrestDockBackground({.position = settings.appearance.dockPosition,
                                               .config = container->magnificationConfig(),
                                               .cornerRadius = settings.dockBackgroundRadius},
                                              container->magnificationCoordinator(), parent);
        return crest;
    });
    ASSERT_TRUE(crest);
    const QRectF dock = *host->container->frameRegistry().frame(QStringLiteral("dockFrame"));
    const QRectF inContainer(QPointF(host->container->mapFrom(host->window.get(), dock.topLeft().toPoint())),
                             dock.size());
    const LiquidCrestSurface::Metrics& m = crest->metrics();
    EXPECT_GT(m.lateralPad, 24);
    EXPECT_EQ(crest->geometry(), LiquidCrestSurface::surfaceRect(inContainer, DockPosition::bottom, m).toAlignedRect());
    EXPECT_LT(crest->geometry().left(), inContainer.left() - m.lateralPad + 1);
    EXPECT_LT(crest->geometry().top(), inContainer.top() - m.crossHeadroom + 1);
}

// The update status reaches every dock: from the download to the installation the dock is dimmed
// on its spring, shut to the pointer at once and covered by the fill; afterwards it comes back.
TEST_F(DockContainerTest, AnUpdateDimsTheDockAndFillsItWithItsProgress) {
    using Phase = UpdateOverlayLook::Phase;
    SteppedUpdate update;
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1000, 140}, {}, &update);
    const UpdateOverlayModifier* overlay = host->container->updateOverlay();
    ASSERT_TRUE(overlay);
    QWidget* content = host->container->dockView();
    EXPECT_FALSE(overlay->progressFill());
    EXPECT_FALSE(content->testAttribute(Qt::WA_TransparentForMouseEvents));

    update.step(Phase::downloading, 0.4);
    EXPECT_TRUE(content->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto* fill = static_cast<RecordingFill*>(overlay->progressFill());
    ASSERT_TRUE(fill);
    EXPECT_DOUBLE_EQ(fill->progress, 0.2);
    const QRectF dock = *host->container->frameRegistry().frame(QStringLiteral("dockFrame"));
    EXPECT_EQ(QRectF(fill->geometry()), dock);
    sim.exec().advance(100ms);
    settle();
    EXPECT_GT(overlay->shownOpacity(), 0.3);  // on its way
    EXPECT_LT(overlay->shownOpacity(), 0.9);
    sim.exec().advance(2s);
    settle();
    EXPECT_NEAR(overlay->shownOpacity(), 0.3, 1e-3);
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
        QImage image(host->window->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(70, 110, 160));
        QPainter painter(&image);
        painter.drawPixmap(0, 0, host->window->grab());
        painter.end();
        image.save(dir + QStringLiteral("/dock-updating.png"));
    }

    update.step(Phase::extracting, 0.4);
    EXPECT_EQ(overlay->progressFill(), fill);  // the same fill moves on
    EXPECT_DOUBLE_EQ(fill->progress, 0.7);
    update.step(Phase::installing);
    EXPECT_DOUBLE_EQ(fill->progress, 1.0);

    update.step(Phase::idle);
    EXPECT_FALSE(overlay->progressFill());
    EXPECT_FALSE(content->testAttribute(Qt::WA_TransparentForMouseEvents));
    sim.exec().advance(2s);
    settle();
    EXPECT_DOUBLE_EQ(overlay->shownOpacity(), 1.0);
    EXPECT_FALSE(content->graphicsEffect());  // a dock at rest is drawn directly
}

TEST_F(DockContainerTest, WithAnimationsOffAnUpdateDimsTheDockAtOnce) {
    Defaults::standard().set(K::globalAnimationSpeed(), 4.0);
    SteppedUpdate update;
    auto host = make(mainScreen(), kMain, defaults(), {0, 0, 1000, 140}, {}, &update);
    update.step(UpdateOverlayLook::Phase::readyToInstall);
    EXPECT_DOUBLE_EQ(host->container->updateOverlay()->shownOpacity(), 0.3);
    update.step(UpdateOverlayLook::Phase::idle);
    EXPECT_DOUBLE_EQ(host->container->updateOverlay()->shownOpacity(), 1.0);
}

}  // namespace
