#pragma once

#include <QPointer>

#include <memory>

namespace varomint {

class AudioDeviceServiceProtocol;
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
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
};

}  // namespace varomint
