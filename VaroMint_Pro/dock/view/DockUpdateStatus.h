#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayLook.h"

#include <QObject>
#include <QString>

class QWidget;

namespace varomint {

class DockProgressFillView;

// The program's software update as the dock shows it; the application shell fills it in and
// keeps it for as long as any dock runs. [main]
class DockUpdateStatus : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The step the update is at, and the progress within it (downloading, extracting).
    virtual UpdateOverlayLook::Phase updatePhase() const = 0;
    virtual double updateProgress() const = 0;
    // An update waits to be installed (the profile button's dot).
    virtual bool isUpdateAvailable() const = 0;
    // The version of the update waiting to be installed; empty while none waits.
    virtual QString availableVersion() const { return {}; }
    // Asks the updater to check now (and so offer the waiting update); nothing without one.
    virtual void checkForUpdates() {}
    // The fill drawn over a dock on `position` while it updates.
    virtual DockProgressFillView* makeProgressFill(DockPosition position, double iconSize, QWidget* parent) const = 0;
    // The dot the profile button shows while an update waits; it follows the status itself.
    // None where nothing is offered.
    virtual QWidget* makeNotificationDot(QWidget* parent) const {
        Q_UNUSED(parent);
        return nullptr;
    }

signals:
    void statusChanged();
};

}  // namespace varomint
