#pragma once

#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"

class QWidget;

namespace varomint {

// Makes the tiles the row does not draw itself: application, folder, group, Handoff,
// minimized-window and widget stack tiles, and the profile button. The row owns what it gets.
class DockRowTileFactory {
public:
    virtual ~DockRowTileFactory() = default;

    // The tile of `slot`, or none for a slot that shows nothing.
    virtual QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) = 0;
    // Hands a rebuilt slot to the tile made for the same id and kind; false makes a new one.
    virtual bool updateTile(QWidget* tile, const DockRowSlot& slot, const DockRowPlan& plan) {
        Q_UNUSED(tile);
        Q_UNUSED(slot);
        Q_UNUSED(plan);
        return false;
    }
    // Shows a running tile that enters the row at `opacity` (from 0 to 1) while it fades in.
    virtual void setEnteringOpacity(QWidget* tile, double opacity) {
        Q_UNUSED(tile);
        Q_UNUSED(opacity);
    }
};

}  // namespace varomint
