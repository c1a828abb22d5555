#pragma once

#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"
#include "VaroMint_Pro/dock/interaction/DragToAppExposeSpring.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace varomint {

class MagnificationCoordinator;

// Files dragged over the row's application tiles: the tile under the pointer is the target
// (reported, so it can be darkened), a rest there springs App Exposé when configured, and a drop
// opens the files with that application. Owned by the row's drop area widget. [main]
class DragToAppDropReceiver : public QObject {
    Q_OBJECT

public:
    struct Services {
        // The application tile under a point of the screen.
        std::function<std::optional<DockAppState>(QPointF)> targetAtScreenPoint;
        std::function<void(const std::optional<DockAppState>&)> onTargetChanged;
        // The pointer on the screen.
        std::function<QPointF()> pointer;
        QPointer<MagnificationCoordinator> magnification;
        std::function<DockExternalDropBehavior()> behavior;
        std::function<void(const DockAppState&)> showExpose;
        // A drag came over the row (true) or left it or dropped (false): the dock stays as a
        // drag over it keeps it.
        std::function<void(bool inside)> onDragInside;
    };

    DragToAppDropReceiver(QWidget* dropArea, Services services);
    // Ends a drag in progress: the tile it marked and the magnification it paused are released.
    ~DragToAppDropReceiver() override;

    void setExclusion(std::optional<DropReceiverExclusion> exclusion) { receiver_->setExclusion(std::move(exclusion)); }
    const DragToAppExposeSpring& spring() const { return spring_; }

    // Opens what the drag carries with the target's application; false, and why in the debug
    // log, when there is no application, no file or the application could not be started.
    static bool openDroppedFiles(const DockAppState& target, const QMimeData* data);

private:
    Qt::DropAction track();
    std::optional<DockAppState> targetUnderPointer() const;

    Services services_;
    DragToAppExposeSpring spring_;
    QPointer<DragOnlyDropReceiver> receiver_;  // a child of the drop area, calling back here
};

}  // namespace varomint
