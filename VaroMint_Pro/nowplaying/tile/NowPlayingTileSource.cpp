#include "VaroMint_Pro/nowplaying/tile/NowPlayingTileSource.h"

namespace varomint {

std::optional<DockItem> nowPlayingSourceDockItem(const MediaInfo&) { return std::nullopt; }

}  // namespace varomint
