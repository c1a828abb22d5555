#pragma once

#include "Platform/exec/Task.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class Animation;
class PanelCoordinator;
class PreviewService;
class WindowDragPreviewPanel;

// One window being dragged out of a preview panel: the snapshot panel that follows the
// pointer, the shared panel held open meanwhile, and the move of the window after the drop.
// Made per drag, dropped at its end. Main thread only.
class WindowDragController : public QObject {
    Q_OBJECT

public:
    static constexpr double kFadeInSeconds = 0.12;
    static constexpr double kFadeOutSeconds = 0.14;

    // `panels` is the shared panel held open during the drag (may be null).
    WindowDragController(PreviewService* service, PanelCoordinator* panels, platform::Platform& platform,
                         QObject* parent = nullptr);
    ~WindowDragController() override;

    bool isDragging() const { return isDragging_; }
    PreviewService* varoMintService() const { return service_; }
    WindowDragPreviewPanel* dragPanel() const;
    qint64 draggedWindowId() const { return draggedWindowId_; }

    // Starts the visible part: the snapshot (or the placeholder without one) at the pointer
    // (screen coordinates), faded in, the shared panel held open.
    void beginDrag(qint64 windowId, std::optional<QImage> snapshot, QSizeF size, double cornerRadius, QPointF pointer);
    // The snapshot panel's top-left corner follows the pointer.
    void moveDragPanel(QPointF pointer);
    // Ends the visible part: the snapshot fades out, the shared panel may close again.
    void endDrag();

    // The move after a drop: the window's top-left corner to `point` (screen coordinates) on the
    // current desktop space of the display there. Only real window numbers (1 to 4294967295)
    // move; a failure to read the spaces is logged and leaves the window where it is.
    static platform::Task<void> moveDraggedWindow(QPointer<PreviewService> service, qint64 windowId, QPointF point);

private:
    PreviewService* service_;
    QPointer<PanelCoordinator> panels_;
    platform::Platform& platform_;
    bool isDragging_ = false;
    std::unique_ptr<WindowDragPreviewPanel> dragPanel_;
    std::unique_ptr<Animation> fadeIn_;
    qint64 draggedWindowId_ = 0;
};

}  // namespace varomint
