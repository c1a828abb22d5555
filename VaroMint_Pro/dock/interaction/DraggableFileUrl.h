#pragma once

#include "Platform/input/DragStartGesture.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;

namespace varomint {

class PanelCoordinator;
class PendingDraggedFile;

// Makes a widget of a dock panel the source of a drag of one file URL. When the drag starts it
// tells the shared panel that a file drag is on and leaves the URL with the dock window's
// pending dragged file, which the next drop on a dock tile takes. [main]
class DraggableFileUrl : public QObject {
    Q_OBJECT

public:
    // Runs the platform drag with the data; by default a copy drag from the widget.
    using StartDrag = std::function<void(QWidget& source, std::unique_ptr<QMimeData> data)>;

    DraggableFileUrl(QWidget& source, QUrl url, PanelCoordinator& panel, PendingDraggedFile& pending,
                     std::function<void()> onDragStarted = {}, StartDrag startDrag = {});

    // What a drag that starts now does before the platform takes over.
    std::unique_ptr<QMimeData> beginDrag();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& source_;
    QUrl url_;
    PanelCoordinator& panel_;
    PendingDraggedFile& pending_;
    std::function<void()> onDragStarted_;
    StartDrag startDrag_;
    platform::DragStartGesture dragStart_;
};

}  // namespace varomint
