#pragma once

#include "Platform/nowplaying/NowPlaying.h"

#include <mutex>

namespace platform {
class Clock;
class Executor;
}  // namespace platform

namespace platform::sim {

class Journal;
struct NowPlayingState;
struct Scenario;

// The simulated desktop's player. Reports arrive on the queue "platform.sim.events" while
// listening: the scenario's track first, then whatever a test reports. Commands change nothing
// and are journalled: "nowPlaying.togglePlayPause" (with "bundleIdentifier" when aimed at one
// application), "nowPlaying.nextTrack", "nowPlaying.previousTrack", "nowPlaying.stop" and
// "nowPlaying.setPosition" with "seconds".
class SimNowPlaying final : public NowPlaying {
public:
    SimNowPlaying(Journal& journal, Executor& executor, std::optional<TrackReport> initial);
    ~SimNowPlaying() override;

    // The scenario's track as its player reports it, the application's name and pid taken from
    // the scenario's application with that bundle identifier.
    static std::optional<TrackReport> reportOf(const Scenario& scenario);

    // Test API: the player now plays `report` (nothing: the player went away), reported at this
    // moment; delivered while listening.
    void report(std::optional<TrackReport> report);
    // The last report, delivered or not.
    std::optional<TrackReport> current() const;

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
    void deliver(std::optional<TrackReport> report);

    Journal& journal_;
    Executor& executor_;
    mutable std::mutex mutex_;
    TrackHandler handler_;
    bool listening_ = false;
    std::optional<TrackReport> current_;
};

}  // namespace platform::sim
