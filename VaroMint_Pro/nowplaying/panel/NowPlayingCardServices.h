#pragma once

#include <QPointer>

#include <functional>
#include <memory>

namespace varomint {

class LyricsService;
class NowPlayingPinState;
class PreviewService;

// What a now-playing card reaches beyond its media service. A card pinned from another card
// gets the same services.
struct NowPlayingCardServices {
    // Makes the card's own lyrics service, one per card; empty: one on the configured server.
    std::function<std::unique_ptr<LyricsService>()> makeLyricsService;
    // Focuses the source application's first window; without it the application is only
    // unhidden and activated.
    QPointer<PreviewService> varoMintService;
    // Whose pin menu the card offers; null: the card offers none.
    NowPlayingPinState* pinState = nullptr;
};

}  // namespace varomint
