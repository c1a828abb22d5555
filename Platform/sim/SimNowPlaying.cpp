#include "Platform/sim/SimNowPlaying.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/nowplaying/ElapsedEstimate.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"

namespace platform::sim {

namespace {

constexpr QLatin1StringView kEventsQueue{"platform.sim.events"};

}  // namespace

SimNowPlaying::SimNowPlaying(Journal& journal, Executor& executor, std::optional<TrackReport> initial)
    : journal_(journal), executor_(executor), current_(std::move(initial)) {}

SimNowPlaying::~SimNowPlaying() = default;

std::optional<TrackReport> SimNowPlaying::reportOf(const Scenario& scenario) {
    if (!scenario.nowPlaying) return std::nullopt;
    const NowPlayingState& state = *scenario.nowPlaying;
    TrackReport report;
    report.title = state.title;
    report.artist = state.artist;
    report.playing = state.playing;
    if (state.duration) report.durationMicros = *state.duration * 1e6;
    report.elapsedSeconds = state.elapsed;
    report.playbackRate = state.rate;
    report.bundleIdentifier = state.bundleIdentifier;
    if (state.bundleIdentifier) {
        for (const ApplicationState& app : scenario.applications) {
            if (app.bundleIdentifier != *state.bundleIdentifier) continue;
            if (!app.name.isEmpty()) report.applicationName = app.name;
            if (app.pid > 0) report.processIdentifier = qint32(app.pid);
            break;
        }
    }
    return report;
}

void SimNowPlaying::report(std::optional<TrackReport> report) {
    if (report) report->reportedAt = executor_.clock().continuous();
    bool listening = false;
    {
        std::lock_guard lock(mutex_);
        current_ = report;
        listening = listening_;
    }
    if (listening) deliver(std::move(report));
}

std::optional<TrackReport> SimNowPlaying::current() const {
    std::lock_guard lock(mutex_);
    return current_;
}

void SimNowPlaying::setTrackHandler(TrackHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void SimNowPlaying::startListening() {
    std::optional<TrackReport> first;
    {
        std::lock_guard lock(mutex_);
        if (listening_) return;
        listening_ = true;
        // The scenario's position holds from the moment listening starts.
        if (current_) current_->reportedAt = executor_.clock().continuous();
        first = current_;
    }
    // Nothing playing from the start is not news.
    if (first) deliver(std::move(first));
}

void SimNowPlaying::stopListening() {
    std::lock_guard lock(mutex_);
    listening_ = false;
}

void SimNowPlaying::deliver(std::optional<TrackReport> report) {
    executor_.serial(QString(kEventsQueue)).post([this, report = std::move(report)] {
        TrackHandler handler;
        {
            std::lock_guard lock(mutex_);
            if (!listening_) return;
            handler = handler_;
        }
        if (handler) handler(report);
    });
}

void SimNowPlaying::togglePlayPause() { journal_.record(QStringLiteral("nowPlaying.togglePlayPause")); }

void SimNowPlaying::nextTrack() { journal_.record(QStringLiteral("nowPlaying.nextTrack")); }

void SimNowPlaying::previousTrack() { journal_.record(QStringLiteral("nowPlaying.previousTrack")); }

void SimNowPlaying::stop() { journal_.record(QStringLiteral("nowPlaying.stop")); }

void SimNowPlaying::setPosition(double seconds) {
    journal_.record(QStringLiteral("nowPlaying.setPosition"), {{QStringLiteral("seconds"), seconds}});
}

std::optional<double> SimNowPlaying::elapsedEstimate(const TrackReport& report) const {
    return estimateElapsedSeconds(report, executor_.clock().continuous());
}

bool SimNowPlaying::canTogglePlayPause(const QString& bundleIdentifier) const {
    std::lock_guard lock(mutex_);
    return current_ && current_->bundleIdentifier && *current_->bundleIdentifier == bundleIdentifier;
}

void SimNowPlaying::togglePlayPause(const QString& bundleIdentifier) {
    journal_.record(QStringLiteral("nowPlaying.togglePlayPause"), {{QStringLiteral("bundleIdentifier"), bundleIdentifier}});
}

}  // namespace platform::sim
