#include "VaroMint_Pro/dock/view/edit/ProfileEditCaptureFrame.h"

#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QWidget>

namespace varomint {

ProfileEditCaptureFrame::ProfileEditCaptureFrame(QWidget* widget, const QString& id, DockFrameRegistry* registry,
                                                 bool active)
    : QObject(widget), widget_(widget), id_(id), registry_(registry) {
    setActive(active);
}

bool ProfileEditCaptureFrame::isActive() const { return !capture_.isNull(); }

void ProfileEditCaptureFrame::setActive(bool active) {
    if (active == isActive()) return;
    if (!active) {
        delete capture_.data();
        return;
    }
    if (widget_ && registry_) capture_ = new FrameCapture(widget_, id_, registry_);
}

void ProfileEditCaptureFrame::setId(const QString& id) {
    if (id == id_) return;
    id_ = id;
    if (!isActive()) return;
    setActive(false);
    setActive(true);
}

}  // namespace varomint
