#pragma once

#include "Platform/nowplaying/NowPlaying.h"

namespace platform {

// A system where nothing ever plays and no application takes media commands.
class SilentNowPlaying final : public NowPlaying {
public:
    void setTrackHandler(TrackHandler) override {}
    void startListening() override {}
    void stopListening() override {}
    void togglePlayPause() override {}
    void nextTrack() override {}
    void previousTrack() override {}
    void stop() override {}
    void setPosition(double) override {}
    std::optional<double> elapsedEstimate(const TrackReport&) const override { return std::nullopt; }
    bool canTogglePlayPause(const QString&) const override { return false; }
    void togglePlayPause(const QString&) override {}
};

}  // namespace platform
