#pragma once

#include <QPointer>

#include <functional>
#include <memory>

namespace varomint {

class DockExpansionController;
class FileTrayState;
class MagnificationCoordinator;
class MediaServiceProtocol;
class TrashStatusMonitor;

// The services of a widget stack tile that its widget contents draw with; any may be missing,
// and a content whose service is missing is not drawn.
struct WidgetContentServices {
    std::shared_ptr<MediaServiceProtocol> mediaService;
    QPointer<FileTrayState> fileTrayState;
    QPointer<DockExpansionController> expansionController;
    QPointer<TrashStatusMonitor> trashMonitor;
    bool hasAudioService = false;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
    // The dock's own note of a drag over it, for contents that take drops.
    std::function<void(bool)> setDockDropTargeted;
};

}  // namespace varomint
