#pragma once

#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"

#include <QPointer>

namespace varomint {

class DockProfileEditor;

// Makes the row's tiles with another factory and hangs profile editing on each: the frame
// capture and, for pinned and running tiles, the reorder drag. [main]
class ProfileEditTileFactory : public DockRowTileFactory {
public:
    ProfileEditTileFactory(DockRowTileFactory& tiles, DockProfileEditor& editor) : tiles_(tiles), editor_(&editor) {}

    // Seconds a tile is held before a drag can arm (the setting "longPressDelay").
    void setLongPressDelay(double seconds) { longPressDelay_ = seconds; }

    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override;
    bool updateTile(QWidget* tile, const DockRowSlot& slot, const DockRowPlan& plan) override;
    void setEnteringOpacity(QWidget* tile, double opacity) override { tiles_.setEnteringOpacity(tile, opacity); }

private:
    DockRowTileFactory& tiles_;
    QPointer<DockProfileEditor> editor_;
    double longPressDelay_ = 0.3;
};

}  // namespace varomint
