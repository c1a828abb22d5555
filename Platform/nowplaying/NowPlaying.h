#pragma once

#include "Platform/core/Types.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {

// What the system plays now, as one player reports it.
struct TrackReport {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    bool playing = false;
    std::optional<double> durationMicros;
    std::optional<QString> applicationName;
    // The application's identity: its desktop entry name on Linux.
    std::optional<QString> bundleIdentifier;
    std::optional<qint32> processIdentifier;
    std::optional<double> playbackRate;
    // Identifies the cover (the art address on Linux); only ever compared with itself.
    std::optional<QString> artworkText;
    std::optional<QImage> artworkImage;
    // The position the player reported, and when (the clock's continuous time).
    std::optional<double> elapsedSeconds;
    Duration reportedAt{0};
};

// The system's now-playing state and the commands to the playing application. [main]
class NowPlaying {
public:
    using TrackHandler = std::function<void(std::optional<TrackReport>)>;

    virtual ~NowPlaying() = default;
    // Called whenever the state changes, possibly on another thread; nothing means nothing plays.
    // Set once, before listening starts.
    virtual void setTrackHandler(TrackHandler handler) = 0;
    virtual void startListening() = 0;
    virtual void stopListening() = 0;

    // Commands to the application that plays the reported track; the effect shows in later
    // reports. Nothing happens without one.
    virtual void togglePlayPause() = 0;
    virtual void nextTrack() = 0;
    virtual void previousTrack() = 0;
    virtual void stop() = 0;
    virtual void setPosition(double seconds) = 0;

    // The elapsed seconds of `report` at the moment of asking, or nothing.
    virtual std::optional<double> elapsedEstimate(const TrackReport& report) const = 0;

    // Whether the application `bundleIdentifier` can be told to play or pause, and telling it:
    // the media focus of the dock's "Focus Media" action.
    virtual bool canTogglePlayPause(const QString& bundleIdentifier) const = 0;
    virtual void togglePlayPause(const QString& bundleIdentifier) = 0;
};

}  // namespace platform
