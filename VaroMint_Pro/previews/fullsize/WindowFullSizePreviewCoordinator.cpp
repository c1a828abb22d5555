#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewContent.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewPanel.h"

#include <chrono>
#include <cmath>

namespace varomint {

WindowFullSizePreviewCoordinator::WindowLookup WindowFullSizePreviewCoordinator::facadeLookup(
    quellarix::Quellarix& library) {
    return [&library](quint32 windowID) { return library.windowWithID(windowID); };
}

WindowFullSizePreviewCoordinator::WindowFullSizePreviewCoordinator(platform::Platform& platform, WindowLookup lookup,
                                                                   PanelCoordinator* sourcePanel, QObject* parent)
    : QObject(parent), platform_(platform), lookup_(std::move(lookup)), sourcePanel_(sourcePanel) {}

WindowFullSizePreviewCoordinator::~WindowFullSizePreviewCoordinator() {
    if (pendingTask_) pendingTask_->cancel();
}

bool WindowFullSizePreviewCoordinator::isShown() const {
    return panel_ && platform_.ownWindows().isVisible(panel_.get());
}

QWidget* WindowFullSizePreviewCoordinator::panel() const { return panel_.get(); }

void WindowFullSizePreviewCoordinator::show(const WindowPreview& preview, bool dimsSourcePanel, double delay) {
    if (preview.windowId < 0) {
        hide();
        return;
    }
    dimsSourcePanel_ = dimsSourcePanel;
    if (pendingTask_) pendingTask_->cancel();
    activePreviewID_ = preview.id;
    pendingTask_ = platform::spawn(platform_.executor().main(), presentAfterDelay(QPointer(this), preview, delay));
}

platform::Task<void> WindowFullSizePreviewCoordinator::presentAfterDelay(QPointer<WindowFullSizePreviewCoordinator> self,
                                                                         WindowPreview preview, double delay) {
    if (delay > 0) {
        const auto milliseconds = std::chrono::milliseconds(qint64(std::trunc(delay * 1000)));
        const auto slept = co_await platform::sleep(milliseconds);
        (void)slept;
    }
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled || !self) co_return;
    const std::optional<quellarix::CapturedWindow> window = co_await self->lookup_(quint32(preview.windowId));
    const bool cancelledAfterLookup = co_await platform::isCancelled();
    if (cancelledAfterLookup || !self || self->activePreviewID_ != preview.id) co_return;
    self->pendingTask_.reset();
    if (!window) co_return;
    self->present(*window, preview.image);
}

std::optional<QRectF> WindowFullSizePreviewCoordinator::windowFrame(platform::Platform& platform,
                                                                    const quellarix::CapturedWindow& window) {
    platform::Screens& screens = platform.screens();
    const auto size = quellarix::size(window.axElement);
    const auto position = quellarix::position(window.axElement);
    if (size && *size && size->value().width() > 0 && size->value().height() > 0 && position && *position) {
        const QList<platform::Screen> all = screens.screens();
        const double firstScreenHeight = all.isEmpty() ? 0 : all.front().frame.height();
        const QSizeF s = size->value();
        const QPointF p = position->value();
        return QRectF(p.x(), firstScreenHeight - p.y() - s.height(), s.width(), s.height());
    }
    if (window.bounds.width() > 0 && window.bounds.height() > 0) {
        const double mainHeight = screens.displayBounds(screens.mainDisplayID()).height();
        return QRectF(window.bounds.x(), mainHeight - window.bounds.bottom(), window.bounds.width(),
                      window.bounds.height());
    }
    return std::nullopt;
}

void WindowFullSizePreviewCoordinator::present(const quellarix::CapturedWindow& window,
                                               const std::optional<QImage>& fallback) {
    const std::optional<QRectF> frame = windowFrame(platform_, window);
    if (!frame) return;
    const std::optional<QImage> image = window.cachedPreview ? window.cachedPreview : fallback;
    if (!panel_) panel_ = std::make_unique<WindowFullSizePreviewPanel>(platform_);
    panel_->present(std::make_unique<WindowFullSizePreviewContent>(image, frame->size()), *frame);
    if (dimsSourcePanel_) {
        didDimSourcePanel_ = true;
        if (sourcePanel_ && sourcePanel_->currentlyDisplayedID()) sourcePanel_->fadeAlpha(kDimmedAlpha);
    }
}

void WindowFullSizePreviewCoordinator::hide() {
    if (pendingTask_) pendingTask_->cancel();
    pendingTask_.reset();
    activePreviewID_.reset();
    if (panel_) {
        panel_->orderOut();
        panel_.reset();
    }
    if (didDimSourcePanel_) {
        didDimSourcePanel_ = false;
        if (sourcePanel_ && sourcePanel_->currentlyDisplayedID()) sourcePanel_->fadeAlpha(1.0);
    }
}

}  // namespace varomint
