#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"

#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "Platform/core/Platform.h"
#include "Platform/pasteboard/Pasteboard.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace varomint {

namespace {

void copyDrag(QWidget& source, std::unique_ptr<QMimeData> data) {
    auto* drag = new QDrag(&source);
    drag->setMimeData(data.release());
    platform::Platform::current().pasteboard().runDrag(*drag, Qt::CopyAction);
}

}  // namespace

DraggableFileUrl::DraggableFileUrl(QWidget& source, QUrl url, PanelCoordinator& panel, PendingDraggedFile& pending,
                                   std::function<void()> onDragStarted, StartDrag startDrag)
    : QObject(&source),
      source_(source),
      url_(std::move(url)),
      panel_(panel),
      pending_(pending),
      onDragStarted_(std::move(onDragStarted)),
      startDrag_(startDrag ? std::move(startDrag) : StartDrag(&copyDrag)) {
    source.installEventFilter(this);
}

std::unique_ptr<QMimeData> DraggableFileUrl::beginDrag() {
    if (onDragStarted_) onDragStarted_();
    panel_.isFileDragActive = true;
    pending_.set(url_);
    auto data = std::make_unique<QMimeData>();
    data->setUrls({url_});
    return data;
}

bool DraggableFileUrl::eventFilter(QObject*, QEvent* event) {
    if (!dragStart_.follow(*event)) return false;
    startDrag_(source_, beginDrag());
    return true;
}

}  // namespace varomint
