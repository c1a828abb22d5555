#include "VaroMint_Pro/previews/drag/WindowDragController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/drag/WindowDragPreviewPanel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

namespace {

constexpr qint64 kLargestWindowNumber = 4'294'967'295;

platform::Duration fadeDuration(double base) {
    return scaledAnimationDuration(seconds(base), currentAnimationSpeed()).value_or(platform::Duration{0});
}

// A snapshot panel on its way out: it lives until its fade ends, past the drag's controller.
struct FadingPanel {
    std::unique_ptr<WindowDragPreviewPanel> panel;
    Animation animation;
    explicit FadingPanel(platform::Platform& platform) : animation(platform) {}
};

}  // namespace

WindowDragController::WindowDragController(PreviewService* service, PanelCoordinator* panels,
                                           platform::Platform& platform, QObject* parent)
    : QObject(parent), service_(service), panels_(panels), platform_(platform) {}

WindowDragController::~WindowDragController() = default;

WindowDragPreviewPanel* WindowDragController::dragPanel() const { return dragPanel_.get(); }

void WindowDragController::beginDrag(qint64 windowId, std::optional<QImage> snapshot, QSizeF size, double cornerRadius,
                                     QPointF pointer) {
    draggedWindowId_ = windowId;
    isDragging_ = true;
    if (panels_) panels_->isWindowDragActive = true;
    dragPanel_ = std::make_unique<WindowDragPreviewPanel>(platform_, std::move(snapshot), size, cornerRadius);
    dragPanel_->placeTopLeft(pointer);
    dragPanel_->setWindowOpacity(0);
    platform_.ownWindows().orderFront(dragPanel_.get());
    fadeIn_ = std::make_unique<Animation>(platform_);
    QPointer<WindowDragPreviewPanel> panel(dragPanel_.get());
    fadeIn_->start(fadeDuration(kFadeInSeconds), TimingCurve::easeInOut(), [panel](double progress) {
        if (panel) panel->setWindowOpacity(progress);
    });
    if (hapticFeedbackPlays(Defaults::standard().get(SettingsKeys::hapticIntensity()), HapticIntensity::full))
        platform_.haptics().perform(platform::Haptics::Pattern::generic);
}

void WindowDragController::moveDragPanel(QPointF pointer) {
    if (isDragging_ && dragPanel_) dragPanel_->placeTopLeft(pointer);
}

void WindowDragController::endDrag() {
    isDragging_ = false;
    if (panels_) panels_->isWindowDragActive = false;
    fadeIn_.reset();
    if (!dragPanel_) return;
    auto fading = std::make_shared<FadingPanel>(platform_);
    fading->panel = std::move(dragPanel_);
    const double from = fading->panel->windowOpacity();
    platform::Platform& platform = platform_;
    WindowDragPreviewPanel* panel = fading->panel.get();
    const platform::Duration duration = fadeDuration(kFadeOutSeconds);
    // The animation lives in the panel it fades, so it holds the panel only weakly; the main queue
    // holds it until the fade's last frame has passed. A fade that never ends (the queue stops
    // first) then leaves nothing behind.
    const std::weak_ptr<FadingPanel> weak = fading;
    fading->animation.start(
        duration, TimingCurve::easeInOut(), [panel, from](double progress) { panel->setWindowOpacity(from * (1 - progress)); },
        [weak, &platform] {
            if (const auto held = weak.lock()) platform.ownWindows().orderOut(held->panel.get());
        });
    const platform::Duration lastFrame = duration > platform::Duration::zero() ? duration + Animation::kFrameInterval
                                                                               : platform::Duration::zero();
    platform.executor().main().postAfter(lastFrame, [fading]() mutable { fading.reset(); });
}

platform::Task<void> WindowDragController::moveDraggedWindow(QPointer<PreviewService> service, qint64 windowId,
                                                             QPointF point) {
    if (windowId < 1 || windowId > kLargestWindowNumber || !service) co_return;
    // The current space of the display the window is dropped on.
    const auto space = quellarix::WindowSpaces::currentSpaceID(point);
    if (!space) {
        debugLog(u"[WindowDrag]",
                 QStringLiteral("move failed windowId=%1 error=%2").arg(windowId).arg(space.error().description()));
        co_return;
    }
    co_await service->windowActions().moveWindowAfterDrag(quint32(windowId), point, *space);
}

}  // namespace varomint
