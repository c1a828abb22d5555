#pragma once

#include "VaroMint_Pro/ui/Binding.h"

#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class AirDropZone;
struct DockDropDelegate;

// Hosts an AirDropZone as a drop target for the dock's drop types (file URL, URL, image,
// data): the hover goes into `isTargeted` and the zone, and a drop runs shareDroppedItems as
// a copy, so nothing dragged onto it is ever moved away. [main]
class AirDropDropTarget : public QWidget {
    Q_OBJECT

public:
    AirDropDropTarget(Binding<bool> isTargeted, QWidget* parent = nullptr, platform::Platform* platform = nullptr);

    AirDropZone* zone() const { return zone_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setTargeted(bool targeted);
    DockDropDelegate dropDelegate();

    platform::Platform& platform_;
    Binding<bool> isTargeted_;
    AirDropZone* zone_ = nullptr;
};

}  // namespace varomint
