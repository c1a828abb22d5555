#pragma once

#include "VaroMint_Pro/nowplaying/MediaInfo.h"

#include <QObject>
#include <QString>

namespace varomint {

// The now-playing service as views reach it: they read `currentMedia` (redrawing on
// currentMediaChanged), ask `interpolatedElapsedTime` on every redraw and call the commands;
// the effect of a command arrives later through `currentMedia`. [main]
class MediaServiceProtocol : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual const MediaInfo& currentMedia() const = 0;
    bool hasMedia() const { return currentMedia().title.has_value(); }
    virtual double elapsedTime() const = 0;
    virtual bool isActive() const = 0;

    // Starts the now-playing bridge, once.
    virtual void activate() = 0;
    virtual void togglePlayPause() = 0;
    virtual void nextTrack() = 0;
    virtual void previousTrack() = 0;
    virtual void seek(double position) = 0;
    virtual void skip(double offset) = 0;
    // Stops the source and forgets the current track.
    virtual void clearMediaSource() = 0;
    // The elapsed seconds now, never negative.
    virtual double interpolatedElapsedTime() const = 0;
    // Brings the application's media playback to the front: toggles its play-pause twice,
    // 0.1 s apart, when it can be told to; otherwise does nothing.
    virtual void focusMediaPlayback(const QString& bundleIdentifier) = 0;

signals:
    // `currentMedia` changed in something other than its artwork or elapsed time.
    void currentMediaChanged();
    // Only the artwork object changed.
    void artworkChanged();
};

}  // namespace varomint
