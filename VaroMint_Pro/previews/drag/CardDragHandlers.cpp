#include "VaroMint_Pro/previews/drag/CardDragHandlers.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Input.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/cards/DragSnapshot.h"
#include "VaroMint_Pro/previews/drag/WindowDragController.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace varomint {

namespace {

platform::Platform& platformOf(const CardDragEnvironment& environment) {
    return environment.platform ? *environment.platform : platform::Platform::current();
}

PanelCoordinator* panelsOf(const WindowPreviewPanelContent& panel, const CardDragEnvironment& environment) {
    return environment.panels ? environment.panels : panel.panels();
}

void hideFullSizePreview(const WindowPreviewPanelContent& panel, const CardDragEnvironment& environment) {
    WindowFullSizePreviewCoordinator* fullSize =
        environment.fullSizePreview ? environment.fullSizePreview : panel.fullSizePreview();
    if (fullSize) fullSize->hide();
}

}  // namespace

void handleCardDragChanged(WindowPreviewPanelContent& panel, const WindowPreview& preview, double cornerRadius,
                           const CardDragEnvironment& environment) {
    handleCardDragChanged(panel, preview, cornerRadius, platformOf(environment).input().mouseLocation(), environment);
}

void handleCardDragChanged(WindowPreviewPanelContent& panel, const WindowPreview& preview, double cornerRadius,
                           QPointF pointer, const CardDragEnvironment& environment) {
    platform::Platform& platform = platformOf(environment);
    WindowPreviewPanelState& state = panel.state();
    if (state.activeWindowDragController) {
        if (state.draggingPreviewId == preview.id) state.activeWindowDragController->moveDragPanel(pointer);
        // Another card's drag runs: this one waits for it to end.
        return;
    }
    DragSnapshot snapshot = dragSnapshotImage(panel, preview.id);
    auto controller = std::make_shared<WindowDragController>(panel.inputs().varoMintService, panelsOf(panel, environment),
                                                             platform);
    state.activeWindowDragController = controller;
    state.draggingPreviewId = preview.id;
    controller->beginDrag(preview.windowId, std::move(snapshot.image), snapshot.size, cornerRadius, pointer);
}

void handleCardDragEnded(WindowPreviewPanelContent& panel, const QString& previewId,
                         const CardDragEnvironment& environment) {
    handleCardDragEnded(panel, previewId, platformOf(environment).input().mouseLocation(), environment);
}

void handleCardDragEnded(WindowPreviewPanelContent& panel, const QString& previewId, QPointF pointer,
                         const CardDragEnvironment& environment) {
    WindowPreviewPanelState& state = panel.state();
    if (state.draggingPreviewId != previewId) return;
    hideFullSizePreview(panel, environment);
    const std::shared_ptr<WindowDragController> controller = std::move(state.activeWindowDragController);
    state.activeWindowDragController.reset();
    state.draggingPreviewId.reset();
    if (controller && controller->isDragging()) {
        platform::Platform& platform = platformOf(environment);
        const qint64 windowId = controller->draggedWindowId();
        controller->endDrag();
        platform::spawn(platform.executor().main(),
                        WindowDragController::moveDraggedWindow(QPointer(controller->varoMintService()), windowId,
                                                                pointer));
    }
    // Every drop closes the panel.
    if (panel.callbacks().onDismiss) panel.callbacks().onDismiss();
}

void tearDownCardDrag(WindowPreviewPanelContent& panel, const CardDragEnvironment& environment) {
    WindowPreviewPanelState& state = panel.state();
    if (state.activeWindowDragController && state.activeWindowDragController->isDragging())
        state.activeWindowDragController->endDrag();
    state.activeWindowDragController.reset();
    state.draggingPreviewId.reset();
    hideFullSizePreview(panel, environment);
}

CardDragGesture::CardDragGesture(WindowPreviewPanelContent& panel, QWidget* card, WindowPreview preview,
                                 double cornerRadius, CardDragEnvironment environment)
    : QObject(card),
      panel_(&panel),
      preview_(std::move(preview)),
      cornerRadius_(cornerRadius),
      environment_(std::move(environment)) {
    card->installEventFilter(this);
}

bool CardDragGesture::eventFilter(QObject*, QEvent* event) {
    if (!panel_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) pressPoint_ = mouse->globalPosition();
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!pressPoint_ || !(mouse->buttons() & Qt::LeftButton)) return false;
            if (!active_) {
                const QPointF moved = mouse->globalPosition() - *pressPoint_;
                if (std::hypot(moved.x(), moved.y()) < kMinimumDistance) return false;
                active_ = true;
            }
            handleCardDragChanged(*panel_, preview_, cornerRadius_, environment_);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const bool wasActive = active_;
            pressPoint_.reset();
            active_ = false;
            if (!wasActive) return false;
            // The release ends the drag; it is no click on the card.
            handleCardDragEnded(*panel_, preview_.id, environment_);
            return true;
        }
        default: return false;
    }
}

}  // namespace varomint
