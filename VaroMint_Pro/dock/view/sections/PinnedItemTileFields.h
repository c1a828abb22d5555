#pragma once

#include "VaroMint_Pro/dock/view/sections/PinnedKindTileFields.h"

namespace varomint {

// What the dock view hands the tile of a pinned folder, file or link on every rebuild; its
// remove takes the item out of the profile the tile was built for.
struct PinnedItemTileFields : PinnedKindTileFields {
    PinnedItemTileFields() : PinnedKindTileFields{.item = DockItem::Folder{}} {}

    double cardRadius = 10;
    bool enableFolderFanOut = false;
    bool folderClickShowsContents = false;
    bool expandFolderContents = false;
    // A folder or file whose path has the badge switched on shows its item count; a link never.
    bool showsItemCountBadge = false;
    std::function<void()> onTap;  // none in the dock
};

}  // namespace varomint
