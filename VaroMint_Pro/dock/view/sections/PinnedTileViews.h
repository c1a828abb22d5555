#pragma once

#include "VaroMint_Pro/dock/view/sections/PinnedItemTileFields.h"

class QWidget;

namespace varomint {

// Makes the tiles of the pinned kinds whose views other parts of the dock build: folders, files
// and links. The row owns what it gets. [main]
class PinnedTileViews {
public:
    virtual ~PinnedTileViews() = default;

    virtual QWidget* makePinnedItemTile(const PinnedItemTileFields& fields, QWidget* parent) = 0;
    // Hands a rebuilt tile its new fields; false makes a new tile.
    virtual bool updatePinnedItemTile(QWidget* tile, const PinnedItemTileFields& fields) = 0;
};

}  // namespace varomint
