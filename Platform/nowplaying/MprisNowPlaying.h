#pragma once

#include "Platform/nowplaying/ArtworkPlaces.h"
#include "Platform/nowplaying/NowPlaying.h"

#include <memory>

namespace platform {

class Clock;
class Executor;
class HttpClient;

// The now-playing state of the desktop's media players, which announce themselves on the
// session bus under "org.mpris.MediaPlayer2.<name>". The reported player is the one that started
// playing last; when none plays, the paused one that stopped last; a stopped one never; none left
// reports nothing. Commands go to the reported player. Every bus call is asynchronous; covers are
// read and decoded off the main thread, and the report is sent again once its cover arrives.
// Reports are sent on the main thread, in order. [main]
class MprisNowPlaying final : public NowPlaying {
public:
    struct Inputs {
        // The name of a connected QDBusConnection: the session bus's, or a test's private one.
        QString busConnectionName;
        const Clock& clock;
        Executor& executor;
        HttpClient& http;  // fetches HTTPS covers
        ArtworkPlaces artworkPlaces = ArtworkPlaces::forCurrentUser();
    };

    explicit MprisNowPlaying(Inputs inputs);
    ~MprisNowPlaying() override;
    MprisNowPlaying(const MprisNowPlaying&) = delete;
    MprisNowPlaying& operator=(const MprisNowPlaying&) = delete;

    // The connection name of the session bus when one is connected; empty otherwise.
    static QString sessionBusConnectionName();

    void setTrackHandler(TrackHandler handler) override;
    void startListening() override;
    void stopListening() override;
    void togglePlayPause() override;
    void nextTrack() override;
    void previousTrack() override;
    void stop() override;
    void setPosition(double seconds) override;
    std::optional<double> elapsedEstimate(const TrackReport& report) const override;
    bool canTogglePlayPause(const QString& bundleIdentifier) const override;
    void togglePlayPause(const QString& bundleIdentifier) override;

private:
    class Core;

    const Clock& clock_;
    std::shared_ptr<Core> core_;
};

}  // namespace platform
