#pragma once

#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensor.h"

#include <QRectF>
#include <QWidget>

namespace platform {
class OwnWindows;
}

namespace varomint {

// The edge sensor as an own window: an invisible, non-activating panel at the status level on
// every space, never key or main, whose content view reports the pointer entering and leaving
// through a tracking area that works while another application is active. Not shown by its
// constructor; the owner orders it front.
class DockEdgeSensorPanel final : public QWidget, public DockEdgeSensor {
    Q_OBJECT
public:
    // `screenFrame` in screen space (bottom-left origin).
    DockEdgeSensorPanel(const QRectF& screenFrame, platform::OwnWindows& ownWindows);
    ~DockEdgeSensorPanel() override;

    void orderFront() override;
    void close() override;

    QWidget* sensorView() const { return view_; }

private:
    platform::OwnWindows& ownWindows_;
    QWidget* view_;
};

}  // namespace varomint
