#pragma once

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"
#include "VaroMint_Pro/dock/window/autohide/DockAutoHideHost.h"
#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensor.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace varomint::test {

// A sensor that only records what its owner does with it.
class FakeEdgeSensor : public DockEdgeSensor {
public:
    explicit FakeEdgeSensor(int& live) : live_(live) { ++live_; }
    ~FakeEdgeSensor() override { --live_; }
    void orderFront() override { front = true; }
    void close() override { closed = true; }
    bool front = false;
    bool closed = false;

private:
    int& live_;
};

// The container as the rules see it: readings are plain fields, actions are recorded by name.
class FakeAutoHideHost : public DockAutoHideHost {
public:
    FakeAutoHideHost() {
        settings.enableAutoHide = true;
        settings.autoHideMode = DockAutoHideMode::always;
        settings.autoHideShowDelay = 0.2;
        settings.autoHideAnimationDuration = 0.25;
        settings.autoHideRevealOnlyInDockArea = true;
        settings.appearance.iconSize = 48;
        settings.edgePadding = 4;
        settings.appearance.dockPosition = DockPosition::bottom;
    }

    const DockSettings& dockSettings() const override { return settings; }
    double animationSpeed() const override { return speed; }
    QString screenIdentifier() const override { return QStringLiteral("SCREEN-1"); }
    DisplayKey displayKey() const override { return DisplayKey(screenIdentifier()); }
    QRectF screenFrame() const override { return {0, 0, 1920, 1080}; }
    QPointF pointerLocation() const override { return pointer; }
    bool intellihideOverlaps() const override { return overlaps; }
    bool isFullscreenOnThisDisplay() const override { return fullscreen; }
    std::optional<bool> isPointerOverDockFrame() const override { return pointerOverDock; }
    bool isDockManuallyHidden() const override { return manuallyHidden; }
    bool isNavigationActive() const override { return navigationActive; }
    bool hasNavigationFocus() const override { return navigationFocus; }
    bool isActiveNavigationScreen() const override { return activeNavigationScreen; }
    void deactivateNavigation() override {
        calls << QStringLiteral("deactivateNavigation");
        navigationFocus = false;
    }
    void setDockHovered(bool hovered) override { dockHovered = hovered; }
    bool hasOpenPopovers() const override { return popoverOpen; }
    bool isExpansionGestureActive() const override { return false; }
    std::optional<platform::Duration> lastExpansionActivation() const override { return lastActivation; }
    void resetExpansion() override { calls << QStringLiteral("resetExpansion"); }
    void expandFocusingFileTray() override { calls << QStringLiteral("expandFocusingFileTray"); }
    bool hasScrollOverlayHandler() const override { return false; }
    bool isDraggingFromFileTray() const override { return false; }
    void resetFileTraySelection() override { calls << QStringLiteral("resetFileTraySelection"); }
    void clearDockSelection() override { calls << QStringLiteral("clearDockSelection"); }
    void hidePanelWithoutAnimation() override { calls << QStringLiteral("hidePanel"); }
    void beginAutoHideSlidePause() override { ++pauseDepth; }
    void resumeAutoHideSlidePause() override { pauseDepth = 0; ++resumes; }
    void scheduleRevealSeed(double seconds) override { revealSeeds << seconds; }
    bool isMagnificationActive() const override { return magnificationActive; }
    void publishDockFrames() override { ++publishes; }
    void clearPublishedDockFrames() override { calls << QStringLiteral("clearPublishedDockFrames"); }
    void updateHitRect() override { ++hitRectUpdates; }
    std::optional<QRectF> registeredDockFrame() const override { return registered; }
    bool needsDragMonitor() const override { return false; }
    void installDragMonitor() override { dragMonitor = true; }
    void removeDragMonitor() override { dragMonitor = false; }
    void hapticIfFull() override { ++haptics; }
    bool setContentViewHidden(bool hidden) override {
        if (!hasContentView) return false;
        contentAlpha = hidden ? 0 : 1;
        return true;
    }
    void setRevealSlideHidden(bool hidden, std::optional<AutoHideSlideAnimation> animation) override {
        parked = hidden;
        slides << (animation ? QStringLiteral("slide") : QStringLiteral("jump"));
    }
    std::unique_ptr<DockEdgeSensor> makeEdgeSensor(const QRectF& strip) override {
        sensorStrip = strip;
        auto sensor = std::make_unique<FakeEdgeSensor>(liveSensors);
        sensor_ = sensor.get();
        return sensor;
    }
    FakeEdgeSensor* sensor() const { return liveSensors > 0 ? sensor_ : nullptr; }

    DockSettings settings;
    double speed = 1;
    QPointF pointer;
    bool overlaps = false;
    bool fullscreen = false;
    std::optional<bool> pointerOverDock = false;
    bool manuallyHidden = false;
    bool navigationActive = false;
    bool navigationFocus = false;
    bool activeNavigationScreen = true;
    bool dockHovered = false;
    bool popoverOpen = false;
    std::optional<platform::Duration> lastActivation;
    bool magnificationActive = false;
    std::optional<QRectF> registered;
    bool dragMonitor = false;
    bool hasContentView = true;
    double contentAlpha = 1;
    bool parked = false;

    QStringList calls;
    QStringList slides;
    QList<double> revealSeeds;
    int pauseDepth = 0;
    int resumes = 0;
    int publishes = 0;
    int hitRectUpdates = 0;
    int haptics = 0;
    int liveSensors = 0;
    QRectF sensorStrip;

private:
    FakeEdgeSensor* sensor_ = nullptr;
};

// One dock window's auto-hide rules and full-screen phase over the fake container, on virtual time.
// The table rows reach into it, so all of it is public.
class AutoHideFixture : public DebugLogFixture {
public:
    using DebugLogFixture::sim;

    // Builds the rules as the container does, with the host's settings of this moment.
    void build() {
        state = std::make_unique<AutoHideState>(AutoHideState::initialVisibility(host.settings));
        controller = std::make_unique<AutoHideController>(host, *state, store, sim.platform());
        fullscreen = std::make_unique<FullscreenDockPhaseController>(host, *state, *controller, sim.platform());
    }

    void advance(double s) { sim.exec().advance(seconds(s)); }
    void settle() { advance(2); }
    bool visible() const { return state->isVisible(); }
    // The dock shown by the pointer, every slide settled.
    void showByPointer() {
        controller->handleProximityChange(true);
        settle();
        ASSERT_TRUE(visible());
    }

    FakeAutoHideHost host;
    DockFrameStore store;
    std::unique_ptr<AutoHideState> state;
    std::unique_ptr<AutoHideController> controller;
    std::unique_ptr<FullscreenDockPhaseController> fullscreen;

    void SetUp() override {
        setLogging(true);
        launch();
    }

    // The log lines written so far, without their time stamps.
    QStringList logged() {
        log->flushAndSync();
        QStringList lines;
        for (const QString& line : loggedLines()) lines << line.mid(line.indexOf(QStringLiteral("] ")) + 2);
        return lines;
    }

    void TearDown() override {
        fullscreen.reset();
        controller.reset();
    }
};

}  // namespace varomint::test
