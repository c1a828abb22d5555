#pragma once

#include "fixtures/nowplaying/FakeMediaService.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/overlay/OverlayManager.h"
#include "Quellarix/system/ScreenLockObserver.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"
#include "VaroMint_Pro/nowplaying/lyrics/SyncedLyricsProvider.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace nowplaying_panel_test {

using varomint::MediaInfo;

inline const QString kLyricsServer = QStringLiteral("https://lyrics.test");

inline MediaInfo track(std::optional<QString> title, std::optional<QString> artist = QStringLiteral("Artist"),
                       std::optional<QString> album = std::nullopt, double rate = 1) {
    MediaInfo media;
    media.title = std::move(title);
    media.artist = std::move(artist);
    media.album = std::move(album);
    media.duration = 200;
    media.playbackRate = rate;
    return media;
}

// A simulated desktop with a now-playing service the test drives, a lyrics server that knows
// the tracks it is told to serve, and a pin state on an overlay of its own.
class CardFixture : public ::testing::Test {
protected:
    platform::sim::SimHttpClient& http() {
        return static_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient());
    }
    varomint::SyncedLyricsProvider provider() { return {sim.platform().httpClient(), kLyricsServer}; }

    // The track's lookup answers with three lines, at 0, 10 and 20 seconds.
    void serveLyrics(const QString& artist, const QString& title, const std::optional<QString>& album = {}) {
        const std::optional<QUrl> url = provider().lookupURL(artist, title, album);
        ASSERT_TRUE(url);
        const QJsonObject body{{QStringLiteral("trackName"), title},
                               {QStringLiteral("artistName"), artist},
                               {QStringLiteral("syncedLyrics"),
                                QStringLiteral("[00:00.00]%1 one\n[00:10.00]%1 two\n[00:20.00]%1 three").arg(title)}};
        http().route(*url, {.status = 200, .body = QJsonDocument(body).toJson()});
    }
    qsizetype lyricsRequests() { return sim.journal().count(QStringLiteral("http.request")); }

    varomint::NowPlayingCardServices services() {
        return {.makeLyricsService =
                    [this] {
                        return std::make_unique<varomint::LyricsService>(
                            std::make_unique<varomint::SyncedLyricsProvider>(sim.platform().httpClient(),
                                                                             kLyricsServer));
                    },
                .varoMintService = {},
                .pinState = &pins};
    }

    platform::test::SimScope sim;
    varomint::test::FakeMediaService media;
    quellarix::ScreenLockObserver lockObserver{sim.platform()};
    quellarix::OverlayManager overlays{lockObserver, sim.platform()};
    varomint::NowPlayingPinState pins{overlays};
};

}  // namespace nowplaying_panel_test
