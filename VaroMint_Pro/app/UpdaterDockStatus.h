#pragma once

#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"

namespace varomint {

class UpdateServiceProtocol;

// The update service's status as the docks show it. The service must outlive it. [main]
class UpdaterDockStatus : public DockUpdateStatus {
    Q_OBJECT

public:
    explicit UpdaterDockStatus(UpdateServiceProtocol& service, QObject* parent = nullptr);

    UpdateOverlayLook::Phase updatePhase() const override;
    double updateProgress() const override;
    bool isUpdateAvailable() const override;
    QString availableVersion() const override;
    void checkForUpdates() override;
    DockProgressFillView* makeProgressFill(DockPosition position, double iconSize, QWidget* parent) const override;
    QWidget* makeNotificationDot(QWidget* parent) const override;

private:
    UpdateServiceProtocol& service_;
};

}  // namespace varomint
