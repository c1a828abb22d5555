#pragma once

#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"

#include <QHash>

#include <functional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockProfile;

// The tiles of the dock view's row: an application tile for each application slot, filled in
// by the sections' field rules, and a plain tile for every other item, the Handoff activity, a
// minimized window and a widget stack. Until each kind has its own tile view, the plain tiles
// draw the item's icon or symbol and open what they stand for. [main]
class DockRootTileFactory : public DockRowTileFactory {
public:
    struct Services {
        quellarix::Quellarix& facade;
        platform::Queue& main;
        DockIconEnvironment environment;
        // The values of this evaluation: the sections' context and the keyboard order.
        std::function<DockTileFields::Context()> context;
        std::function<QHash<QString, int>()> keyboardIndexById;
        std::function<DockProfile()> profile;  // the display's
    };

    explicit DockRootTileFactory(Services services) : services_(std::move(services)) {}

    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override;
    bool updateTile(QWidget* tile, const DockRowSlot& slot, const DockRowPlan& plan) override;

private:
    std::optional<AppStateIconFields> appFields(const DockRowSlot& slot, const DockRowPlan& plan) const;

    Services services_;
};

}  // namespace varomint
