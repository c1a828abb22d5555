#pragma once

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnits.h"
#include "VaroMint_Pro/dock/icons/AppTileClickHandler.h"
#include "VaroMint_Pro/dock/icons/AppTileGestures.h"
#include "VaroMint_Pro/dock/icons/AppTilePreviewRoad.h"

namespace varomint {

// Connects an application tile to its click handler, its preview road and its gestures: what each is handed of the
// tile's fields, and the tile's calls into them. The builder owns both units and keeps them as
// long as the tile.
struct AppStateIconUnitBinding {
    static AppTilePreviewRoad::Tile previewTile(const AppStateIconFields& fields);
    static AppTileGestureInputs gestureInputs(const AppStateIconFields& fields, std::function<void()> requestPreviews);
    static AppTileClickHandler::Tap clickTap(const AppStateIconFields& fields, bool commandHeld);
    // A primary click on the tile, with the modifier held at that moment.
    static std::function<void(AppStateIconView&)> tap(AppTileClickHandler& clicks);
    // `tap` is the click decisions' handler, `tap(clicks)` once it exists.
    static AppStateIconUnits bind(AppTilePreviewRoad& road, AppTileGestures& gestures,
                                  std::function<void(AppStateIconView&)> tap = {});
};

}  // namespace varomint
