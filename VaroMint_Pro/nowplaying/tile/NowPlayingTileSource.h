#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"

#include <optional>

namespace varomint {

// The track's source application as a dock item, for the tile's fallback icon.
std::optional<DockItem> nowPlayingSourceDockItem(const MediaInfo& media);

}  // namespace varomint
