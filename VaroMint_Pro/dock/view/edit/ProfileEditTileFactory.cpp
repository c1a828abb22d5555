#include "VaroMint_Pro/dock/view/edit/ProfileEditTileFactory.h"

#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileHooks.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"

#include <QWidget>

namespace varomint {

namespace {

ProfileEditTileHooks::Drag dragOf(const DockRowPlan& plan, double longPressDelay) {
    return {.iconSize = plan.iconSize, .spacing = plan.iconSpacing, .dockPosition = plan.edge, .longPressDelay = longPressDelay};
}

}  // namespace

QWidget* ProfileEditTileFactory::createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) {
    QWidget* tile = tiles_.createTile(slot, plan, parent);
    // The hooks follow the tile itself, inside its magnification container.
    if (tile && editor_) ProfileEditTileHooks::attach(MagnificationContainer::contentOf(tile), slot, *editor_, dragOf(plan, longPressDelay_));
    return tile;
}

bool ProfileEditTileFactory::updateTile(QWidget* shown, const DockRowSlot& slot, const DockRowPlan& plan) {
    if (!tiles_.updateTile(shown, slot, plan)) return false;
    QWidget* tile = MagnificationContainer::contentOf(shown);
    if (!editor_) return true;
    if (auto* hooks = tile->findChild<ProfileEditTileHooks*>(QString(), Qt::FindDirectChildrenOnly))
        hooks->update(slot, dragOf(plan, longPressDelay_));
    else
        ProfileEditTileHooks::attach(tile, slot, *editor_, dragOf(plan, longPressDelay_));
    return true;
}

}  // namespace varomint
