#include "VaroMint_Pro/app/UpdaterDockStatus.h"

#include "VaroMint_Pro/app/DockUpdateViews.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"

namespace varomint {

UpdaterDockStatus::UpdaterDockStatus(UpdateServiceProtocol& service, QObject* parent)
    : DockUpdateStatus(parent), service_(service) {
    connect(&service_, &UpdateServiceProtocol::updateStatusChanged, this, &DockUpdateStatus::statusChanged);
}

UpdateOverlayLook::Phase UpdaterDockStatus::updatePhase() const {
    using Kind = UpdateStatus::Kind;
    using Phase = UpdateOverlayLook::Phase;
    switch (service_.updateStatus().kind) {
    case Kind::downloading: return Phase::downloading;
    case Kind::extracting: return Phase::extracting;
    case Kind::readyToInstall: return Phase::readyToInstall;
    case Kind::installing: return Phase::installing;
    case Kind::available:
    case Kind::error:
    case Kind::noUpdates:
    case Kind::checking: return Phase::idle;
    }
    return Phase::idle;
}

double UpdaterDockStatus::updateProgress() const { return service_.updateStatus().progress; }

bool UpdaterDockStatus::isUpdateAvailable() const { return service_.updateStatus().kind == UpdateStatus::Kind::available; }

QString UpdaterDockStatus::availableVersion() const {
    const UpdateStatus status = service_.updateStatus();
    return status.kind == UpdateStatus::Kind::available ? status.version : QString();
}

void UpdaterDockStatus::checkForUpdates() { service_.checkForUpdates(); }

DockProgressFillView* UpdaterDockStatus::makeProgressFill(DockPosition position, double, QWidget* parent) const {
    return new DockProgressFill(position, parent);
}

QWidget* UpdaterDockStatus::makeNotificationDot(QWidget* parent) const { return new UpdateNotificationDot(service_, parent); }

}  // namespace varomint
