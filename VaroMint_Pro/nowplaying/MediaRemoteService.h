#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"

#include <memory>
#include <optional>

namespace platform {
class Clock;
class Queue;
}  // namespace platform

namespace varomint {

// The now-playing service: follows the now-playing bridge's reports, publishes the current
// track and sends the transport commands. Reports may arrive on any thread; they are applied
// in order on the main queue. [main]
class MediaRemoteService final : public MediaServiceProtocol {
    Q_OBJECT

public:
    // A report stays ignored for its position this long after a seek.
    static constexpr platform::Duration kSeekDebounceInterval = std::chrono::milliseconds(1500);
    // A vanished track stays shown this long, unless a track arrives first.
    static constexpr platform::Duration kClearDebounceInterval = std::chrono::milliseconds(1200);

    // Gives `bridge` its track handler at once; listening starts with activate().
    MediaRemoteService(platform::NowPlaying& bridge, const platform::Clock& clock, platform::Queue& mainQueue,
                       QObject* parent = nullptr);
    ~MediaRemoteService() override;

    const MediaInfo& currentMedia() const override { return currentMedia_; }
    double elapsedTime() const override { return elapsedTime_; }
    bool isActive() const override { return isActive_; }

    void activate() override;
    void togglePlayPause() override;
    void nextTrack() override;
    void previousTrack() override;
    void seek(double position) override;
    void skip(double offset) override;
    void clearMediaSource() override;
    double interpolatedElapsedTime() const override;
    void focusMediaPlayback(const QString& bundleIdentifier) override;

    // The running application that plays the current track, or null.
    platform::RunningApplicationRef sourceApplication() const;

    // Applies one report, or its absence (nothing plays). Normally reached through the bridge's
    // handler; public so that a report can be replayed.
    void handleTrackUpdate(const std::optional<platform::TrackReport>& report);

private:
    struct SeekBase {
        double position = 0;
        platform::Duration date{0};
        double rate = 0;
    };

    platform::Duration now() const;
    bool withinSeekWindow() const;
    void publish(MediaInfo next);
    void scheduleClear();
    void clearTrack();
    void cancelPendingClear();
    platform::NowPlaying& bridge_;
    const platform::Clock& clock_;
    platform::Queue& mainQueue_;
    MediaInfo currentMedia_;
    double elapsedTime_ = 0;
    bool isActive_ = false;
    std::optional<platform::Duration> lastSeekTime_;
    std::optional<platform::WorkItem> pendingClearWorkItem_;
    std::optional<platform::TrackReport> currentTrackInfo_;
    std::optional<size_t> currentArtworkFingerprint_;
    std::optional<SeekBase> seekBase_;
};

}  // namespace varomint
