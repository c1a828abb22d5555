#pragma once

#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/dockmodel/AppGroupRuntime.h"
#include "VaroMint_Pro/dock/view/sections/PinnedKindTileFields.h"
#include "VaroMint_Pro/previews/PreviewService.h"

#include <QList>

#include <memory>

namespace varomint {

class MediaServiceProtocol;

// What the dock view hands the tile of a pinned app group on every rebuild; its remove takes the
// group out of the profile the display shows when it runs.
struct AppGroupTileFields : PinnedKindTileFields {
    AppGroupTileFields() : PinnedKindTileFields{.item = DockItem::AppGroup{}} {}

    QList<DockItem> items;  // the members, in order
    AppGroupRuntime runtime;
    QPointer<PreviewService> varoMintService;
    std::function<std::shared_ptr<MediaServiceProtocol>()> mediaServiceProvider;
    double iconSpacing = 0;
    bool enableNotificationBadges = false;
    IconGestureAction middleClickAction = IconGestureAction::none;
    // A dragged item waits over this group to join it.
    bool isPendingGroupDrop = false;
};

}  // namespace varomint
