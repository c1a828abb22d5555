// Glance's start and stop, the switcher events, fetching, presenting, placing and dismissing
// the panel, and the captured images.
#include "VaroMint_Pro/previews/glance/GlanceController.h"

#include "VaroMint_Pro/settings/AnimationSpeed.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Constants.h"
#include "Platform/screens/Screens.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/GlancePanelRules.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/glance/GlancePanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"

#include <algorithm>
#include <chrono>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }

QLatin1StringView flag(bool value) { return value ? QLatin1StringView("true") : QLatin1StringView("false"); }

constexpr std::uint64_t kCommandFlag = platform::kCGEventFlagMaskCommand;

platform::Duration seconds(double s) {
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(s));
}

// A timed animation's base duration at the global speed; nothing is animated at 3.99 or more.
double scaledDuration(double base) {
    return scaledAnimationDuration(base, settings().get(K::globalAnimationSpeed())).value_or(0);
}

}  // namespace

GlanceController::GlanceController(PreviewService& service, KeyboardInputRouter& router, platform::Platform& platform,
                                   PanelCoordinator& panel, QObject* parent)
    : QObject(parent), platform_(platform), service_(&service), facade_(service.facade()),
      screens_(platform.screens(), service.screenMemory()), router_(router), panel_(panel),
      captures_(&service.captureScheduler()), viewFactory_(standardPreviewPanelView()) {}

GlanceController::~GlanceController() {
    ++generation_;
    if (presentationTask_) presentationTask_->cancel();
    if (captureFlushTask_) captureFlushTask_->cancel();
    pendingStatePurge_.cancel();
}

void GlanceController::spawn(platform::Task<void> task) { platform::spawn(platform_.executor().main(), std::move(task)); }

// --- Start, enable, stop ---

void GlanceController::start() {
    const bool enabled = settings().get(K::enableGlance());
    debugLog(u"[Glance] start", QStringLiteral("enabled=%1").arg(flag(enabled)));
    setEnabled(enabled);
    if (eventSubscription_) return;
    // Events come on the observer's queue; every one is handled on the main queue.
    platform::Queue* main = &platform_.executor().main();
    eventSubscription_ = facade_.appSwitcherEvents(
        [main, self = QPointer(this)](const quellarix::AppSwitcherEvent& event) {
            main->post([self, event] {
                if (self && self->eventSubscription_) self->handleSwitcherEvent(event);
            });
        });
}

void GlanceController::setEnabled(bool enabled) {
    if (!enabled) {
        if (cmdTabProbeRegistration_) cmdTabProbeRegistration_->cancel();
        cmdTabProbeRegistration_.reset();
        return;
    }
    if (cmdTabProbeRegistration_) return;
    cmdTabProbeRegistration_ = router_.registerHandler(
        KeyboardInputRouter::Priority::navigation, false,
        [self = QPointer(this)](const platform::KeyEvent& event) { return self ? self->cmdTabProbe(event) : false; });
}

bool GlanceController::cmdTabProbe(const platform::KeyEvent& event) {
    if (event.isKeyDown() && event.keyCode == kTabKeyCode && event.has(kCommandFlag))
        facade_.beginProcessSwitcherProbe();
    else if (event.isFlagsChanged() && !event.has(kCommandFlag))
        facade_.cancelProcessSwitcherProbe();
    return false;
}

void GlanceController::stop() {
    if (cmdTabProbeRegistration_) cmdTabProbeRegistration_->cancel();
    cmdTabProbeRegistration_.reset();
    eventSubscription_.cancel();
    eventSubscription_ = {};
    dismiss(true);
}

// --- Switcher events ---

void GlanceController::handleSwitcherEvent(const quellarix::AppSwitcherEvent& event) {
    using Kind = quellarix::AppSwitcherEvent::Kind;
    if (event.kind != Kind::dismissed) {
        if (event.selection) handleSelection(*event.selection);
        return;
    }
    debugLog(u"[Glance] switcher dismissed",
             QStringLiteral("cancelled=%1 didIterate=%2").arg(flag(cancelled_), flag(didIterate_)));
    if (!cancelled_) confirmIteration();
    dismiss(false);
}

platform::RunningApplicationRef GlanceController::resolveApplication(const quellarix::AppSwitcherSelection& selection) const {
    platform::Workspace& workspace = platform_.workspace();
    if (selection.ownerPID != 0)
        if (platform::RunningApplicationRef app = workspace.runningApplication(selection.ownerPID)) return app;
    if (!selection.bundleIdentifier) return nullptr;
    for (const platform::RunningApplicationRef& app : workspace.runningApplications())
        if (app && app->bundleIdentifier() == selection.bundleIdentifier) return app;
    return nullptr;
}

void GlanceController::handleSelection(const quellarix::AppSwitcherSelection& selection) {
    if (!settings().get(K::enableGlance())) {
        debugLog(u"[Glance] selection ignored — Glance disabled in settings");
        dismiss(false);
        return;
    }
    const platform::RunningApplicationRef app = resolveApplication(selection);
    if (!app) {
        debugLog(u"[Glance] selection unresolved", QStringLiteral("pid=%1 bundleId=%2")
                                                       .arg(selection.ownerPID)
                                                       .arg(selection.bundleIdentifier.value_or(QStringLiteral("nil"))));
        dismiss(false);
        return;
    }
    const QString appKey = AppRuntimeIdentity::appKey(app);
    debugLog(u"[Glance] selection", QStringLiteral("app=%1 pid=%2 frame=%3")
                                        .arg(appKey)
                                        .arg(app->processIdentifier())
                                        .arg(ScreenFunctions::describe(selection.frame)));
    if (selection.frame.isEmpty()) {
        debugLog(u"[Glance] selection ignored — empty frame", QStringLiteral("app=%1").arg(appKey));
        return;
    }
    const std::optional<platform::Screen> main = screens_.mainDisplayScreen();
    const double mainHeight = main ? screens_.displayBounds(*main).height() : 0;
    const QRectF anchor(selection.frame.x(), mainHeight - selection.frame.bottom(), selection.frame.width(),
                        selection.frame.height());

    PanelCoordinator& panel = panel_;
    if (isShowing_ && selection.ownerPID == currentAppPID_ && panel.currentlyDisplayedID() == QString(kPanelID)) {
        currentAnchorRect_ = anchor;
        reanchor(anchor);
        return;
    }

    ++generation_;
    if (presentationTask_) presentationTask_->cancel();
    // The window the user moved to belongs to the application shown before; from here on the
    // switcher's choice is another application, so releasing Command must not focus it.
    resetSession();
    platform::Screen screen = screens_.screenWithLargestOverlap(screens_.screens(), selection.frame)
                                  .value_or(screens_.screenUnderMouse(PointerState::system()));
    presentationTask_ = platform::spawn(platform_.executor().main(),
                                        presentationTask(QPointer(this), app, generation_, std::move(screen), anchor));
}

void GlanceController::resetSession() {
    sessionWindowIDs_.clear();
    selectedIndex_ = 0;
    didIterate_ = false;
    panelState_.setSelectedWindowId(std::nullopt);
}

platform::Task<void> GlanceController::presentationTask(QPointer<GlanceController> self,
                                                        platform::RunningApplicationRef application, qint64 generation,
                                                        platform::Screen screen, QRectF anchorRect) {
    if (!self || !self->service_) co_return;
    const QString appKey = AppRuntimeIdentity::appKey(application);
    const QString bundle = application->bundleIdentifier().value_or(appKey);
    const QList<WindowPreview> previews =
        co_await self->service_->fetchPreviews(bundle, application, false, PreviewContext::glance);
    const bool cancelled = co_await platform::isCancelled();
    if (!self) co_return;
    const bool stale = generation != self->generation_;
    if (cancelled || stale || !settings().get(K::enableGlance())) {
        debugLog(u"[Glance] fetch dropped",
                 QStringLiteral("app=%1 cancelled=%2 staleGeneration=%3").arg(appKey, flag(cancelled), flag(stale)));
        co_return;
    }
    self->presentationTask_.reset();
    const bool ignoreSingles = settings().get(K::glanceIgnoreSingleWindowApps());
    const bool singleWindowSkip = ignoreSingles && previews.size() < 2;
    if (glanceShowsPanel(previews.size(), ignoreSingles)) {
        self->present(previews, application, screen, anchorRect);
        co_return;
    }
    debugLog(u"[Glance] no previews to show", QStringLiteral("app=%1 count=%2 singleWindowSkip=%3 wasShowing=%4")
                                                  .arg(appKey)
                                                  .arg(previews.size())
                                                  .arg(flag(singleWindowSkip), flag(self->isShowing_)));
    PanelCoordinator& panel = self->panel_;
    if (!self->isShowing_) {
        self->dismiss(false);
        co_return;
    }
    // The faded panel no longer stands for any application: a later selection of the one
    // shown before fetches again and fades back in.
    self->currentAppPID_ = 0;
    if (panel.currentlyDisplayedID()) self->fadePanel(0);
}

void GlanceController::reanchor(const QRectF& anchorRect) {
    PanelCoordinator& panel = panel_;
    if (!panel.currentlyDisplayedID()) return;
    panel.setCurrentBaseAnchorRect(anchorRect);
    panel.updateAnchorRect(panel.effectiveAnchorRect().value_or(anchorRect));
}

void GlanceController::fadePanel(double alpha) {
    PanelCoordinator& panel = panel_;
    panel.fadeAlpha(alpha);
}

// --- Presentation ---

void GlanceController::present(const QList<WindowPreview>& previews, const platform::RunningApplicationRef& application,
                               const platform::Screen& screen, const QRectF& anchorRect) {
    if (!keyboardRegistration_)
        keyboardRegistration_ = router_.registerHandler(
            KeyboardInputRouter::Priority::panel, true,
            [self = QPointer(this)](const platform::KeyEvent& event) { return self ? self->handleSessionKey(event) : false; });
    pendingStatePurge_.cancel();
    pendingStatePurge_ = {};

    sessionWindowIDs_.clear();
    for (const WindowPreview& p : previews) sessionWindowIDs_.append(p.windowId);
    const auto focused = std::find_if(previews.cbegin(), previews.cend(), [](const WindowPreview& p) { return p.isFocused; });
    selectedIndex_ = focused == previews.cend() ? 0 : qsizetype(focused - previews.cbegin());
    didIterate_ = false;
    cancelled_ = false;
    currentAnchorRect_ = anchorRect;
    currentAppPID_ = application ? application->processIdentifier() : 0;

    panelState_.setSelectedWindowId(std::nullopt);
    panelState_.setPreviews(previews);
    panelState_.setScreen(screen);
    panelState_.setShowsHeader(true);
    const QImage icon = application ? application->icon() : QImage();
    panelState_.setAppIcon(icon.isNull() ? std::nullopt : std::optional<QImage>(icon));
    panelState_.setAppName(application ? application->localizedName().value_or(QString()) : QString());

    const QString appKey = AppRuntimeIdentity::appKey(application);
    PanelCoordinator& panel = panel_;
    if (isShowing_ && panel.currentlyDisplayedID() == QString(kPanelID)) {
        debugLog(u"[Glance] update in place", QStringLiteral("app=%1 previews=%2").arg(appKey).arg(previews.size()));
        if (panel.currentlyDisplayedID()) {
            reanchor(anchorRect);
            if (panel.currentlyDisplayedID()) fadePanel(1);
        }
    } else {
        debugLog(u"[Glance] present", QStringLiteral("app=%1 previews=%2 screen=%3")
                                          .arg(appKey)
                                          .arg(previews.size())
                                          .arg(screen.localizedName));
        const QPointer<GlanceController> self(this);
        GlancePanelCallbacks callbacks;
        callbacks.onWindowSelected = [self](qint64 id) {
            if (self) self->focusViaClick(id);
        };
        callbacks.onWindowHovered = [self](qint64 id) {
            if (self) self->selectHoveredWindow(id);
        };
        callbacks.onDismiss = [self] {
            if (self) self->dismiss(false);
        };
        callbacks.onCardAppeared = [self](qint64 id) {
            if (self) self->captureOnCardAppeared(id);
        };
        PanelCoordinator::Show request;
        request.id = QString(kPanelID);
        request.anchorPosition = PanelAnchorPosition::bottom;
        request.anchorRect = anchorRect;
        request.crossAxisClampInset = 0;
        request.screen = screen;
        request.usesBackgroundWindow = settings().get(K::previewShowPanelBackground());
        request.allowsScrolling = true;
        request.freePositioner = [self](QSizeF size, const platform::Screen& s) {
            return self ? self->panelFrame(s, size) : QRectF(QPointF(0, 0), size);
        };
        request.playsHaptic = false;
        request.animated = true;
        request.onDismiss = [self] {
            if (self) self->dismiss(false);
        };
        panel.show(std::move(request), std::make_unique<GlancePanelContent>(panelState_, service_.data(),
                                                                            std::move(callbacks), viewFactory_));
        isShowing_ = true;
    }

    for (qsizetype i = 0; i < std::min<qsizetype>(kInitialCaptures, previews.size()) && isShowing_; ++i)
        if (!previews[i].image && previews[i].windowId > 0) scheduleCaptures(previews[i].windowId);
}

QRectF GlanceController::panelFrame(const platform::Screen& screen, QSizeF size) const {
    const double w = size.width();
    const double h = size.height();
    const QRectF& a = currentAnchorRect_;
    const QRectF& v = screen.visibleFrame;
    // Screen coordinates: y grows upwards, so top() is the smallest y.
    const double maxYA = a.y() + a.height();
    const double maxYV = v.y() + v.height();
    const double x0 = a.center().x() - 0.5 * w;
    double y0 = maxYA + kAnchorGap;
    if (y0 + h > maxYV - kScreenMargin) y0 = a.y() - kAnchorGap - h;
    const double minX = v.x() + kScreenMargin;
    const double minY = v.y() + kScreenMargin;
    const double x = std::min(std::max(x0, minX), std::max(minX, v.x() + v.width() - w - kScreenMargin));
    const double y = std::min(std::max(y0, minY), std::max(minY, maxYV - h - kScreenMargin));
    return {x, y, w, h};
}

// --- Captured images ---

void GlanceController::scheduleCaptures(qint64 windowId) {
    if (!captures_) return;
    captures_->scheduleCapture({quint32(windowId)}, [self = QPointer(this)](quint32 id, const QImage& image) {
        if (self) self->receiveCapturedImage(id, image);
    });
}

void GlanceController::captureOnCardAppeared(qint64 windowId) {
    if (windowId <= 0 || !isShowing_) return;
    scheduleCaptures(windowId);
}

void GlanceController::receiveCapturedImage(qint64 windowId, const QImage& image) {
    pendingCapturedImages_.insert(windowId, WindowPreview::previewImage(image));
    if (captureFlushTask_) return;
    captureFlushTask_ = platform::spawn(platform_.executor().main(), flushTask(QPointer(this), generation_));
}

platform::Task<void> GlanceController::flushTask(QPointer<GlanceController> self, qint64 generation) {
    const auto waited = co_await platform::sleep(seconds(kCaptureFlushSeconds));
    (void)waited;
    const bool cancelled = co_await platform::isCancelled();
    if (!self) co_return;
    self->captureFlushTask_.reset();
    if (!cancelled && self->isShowing_ && self->generation_ == generation) self->flushCapturedImages();
}

void GlanceController::flushCapturedImages() {
    if (pendingCapturedImages_.isEmpty()) return;
    const QList<WindowPreview>& previews = panelState_.previews();
    for (qsizetype i = 0; i < previews.size(); ++i)
        if (const auto it = pendingCapturedImages_.constFind(previews[i].windowId); it != pendingCapturedImages_.cend())
            panelState_.setPreviewImage(i, *it);
    pendingCapturedImages_.clear();
}

// --- Dismissal ---

void GlanceController::dismiss(bool teardown) {
    const bool wasShowing = isShowing_;
    if (wasShowing || teardown)
        debugLog(u"[Glance] dismiss", QStringLiteral("teardown=%1 wasShowing=%2").arg(flag(teardown), flag(wasShowing)));
    ++generation_;
    if (presentationTask_) presentationTask_->cancel();
    presentationTask_.reset();
    if (keyboardRegistration_) keyboardRegistration_->cancel();
    keyboardRegistration_.reset();
    if (captures_) captures_->cancelAll();
    if (captureFlushTask_) captureFlushTask_->cancel();
    captureFlushTask_.reset();
    pendingCapturedImages_.clear();
    sessionWindowIDs_.clear();
    selectedIndex_ = 0;
    didIterate_ = false;
    cancelled_ = false;

    if (wasShowing) {
        isShowing_ = false;
        currentAppPID_ = 0;
        if (teardown) {
            purgePanelState();
        } else {
            pendingStatePurge_.cancel();
            const double delay = scaledDuration(PanelCoordinator::kHideSeconds) + kPurgeExtraSeconds;
            pendingStatePurge_ = platform_.executor().main().postAfter(seconds(delay), [self = QPointer(this)] {
                if (self && !self->isShowing_) self->purgePanelState();
            });
        }
    } else {
        if (!teardown) return;
        isShowing_ = false;
        currentAppPID_ = 0;
        purgePanelState();
    }
    PanelCoordinator& panel = panel_;
    if (panel.currentlyDisplayedID() == QString(kPanelID)) panel.hide(!teardown);
}

void GlanceController::purgePanelState() {
    panelState_.setSelectedWindowId(std::nullopt);
    panelState_.setPreviews({});
    panelState_.setScreen(std::nullopt);
    panelState_.setShowsHeader(false);
    panelState_.setAppIcon(std::nullopt);
    panelState_.setAppName(QString());
}

}  // namespace varomint
