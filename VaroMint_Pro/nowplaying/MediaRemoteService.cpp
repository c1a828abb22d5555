#include "VaroMint_Pro/nowplaying/MediaRemoteService.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/nowplaying/MediaSource.h"

#include <QHashFunctions>
#include <QPointer>

#include <chrono>
#include <cmath>

namespace varomint {

namespace {

using Seconds = std::chrono::duration<double>;

double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

// Same artwork text, same fingerprint, within one run.
std::optional<size_t> artworkFingerprint(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return qHashMulti(0, text->toUtf8().size(), *text);
}

QString orNil(const std::optional<QString>& value) { return value.value_or(QStringLiteral("nil")); }

bool sameContent(const MediaInfo& a, const MediaInfo& b) {
    return a.title == b.title && a.artist == b.artist && a.album == b.album && a.appName == b.appName &&
           a.appBundleIdentifier == b.appBundleIdentifier && a.appPID == b.appPID && a.duration == b.duration &&
           a.playbackRate == b.playbackRate && a.artwork == b.artwork;
}

}  // namespace

MediaRemoteService::MediaRemoteService(platform::NowPlaying& bridge, const platform::Clock& clock,
                                       platform::Queue& mainQueue, QObject* parent)
    : MediaServiceProtocol(parent), bridge_(bridge), clock_(clock), mainQueue_(mainQueue) {
    // Any thread: copy the report and apply it in order on the main queue, while the service lives.
    bridge.setTrackHandler([&mainQueue, self = QPointer(this)](std::optional<platform::TrackReport> report) {
        mainQueue.post([self, report = std::move(report)] {
            if (self) self->handleTrackUpdate(report);
        });
    });
}

MediaRemoteService::~MediaRemoteService() {
    cancelPendingClear();
    bridge_.stopListening();
}

platform::Duration MediaRemoteService::now() const { return clock_.continuous(); }

bool MediaRemoteService::withinSeekWindow() const {
    return lastSeekTime_ && now() - *lastSeekTime_ < kSeekDebounceInterval;
}

void MediaRemoteService::activate() {
    if (isActive_) return;
    isActive_ = true;
    bridge_.startListening();
    debugLog(u"[Media] activate");
}

void MediaRemoteService::togglePlayPause() {
    debugLog(u"[Media] togglePlayPause");
    bridge_.togglePlayPause();
}

void MediaRemoteService::nextTrack() {
    debugLog(u"[Media] nextTrack");
    bridge_.nextTrack();
}

void MediaRemoteService::previousTrack() {
    debugLog(u"[Media] previousTrack");
    bridge_.previousTrack();
}

void MediaRemoteService::seek(double position) {
    // A position that is no number would reach the player and every later conversion.
    if (!std::isfinite(position)) return;
    debugLog(u"[Media] seek", QString::asprintf("to=%.1fs", position));
    const platform::Duration date = now();
    lastSeekTime_ = date;
    seekBase_ = SeekBase{position, date, currentMedia_.playbackRate};
    elapsedTime_ = position;
    bridge_.setPosition(position);
}

void MediaRemoteService::skip(double offset) {
    double target = interpolatedElapsedTime() + offset;
    // A duration of 0 is unknown (a stream): skipping there must not jump to the start.
    if (currentMedia_.duration > 0) target = std::min(target, currentMedia_.duration);
    // Players ignore a position before the start; rewinding past it goes to the start.
    seek(std::max(target, 0.0));
}

void MediaRemoteService::clearMediaSource() {
    debugLog(u"[Media] clearMediaSource");
    cancelPendingClear();
    bridge_.stop();
    elapsedTime_ = 0;
    publish(MediaInfo{});
}

double MediaRemoteService::interpolatedElapsedTime() const {
    if (seekBase_ && withinSeekWindow()) {
        const double since = std::chrono::duration_cast<Seconds>(now() - seekBase_->date).count();
        const double position = seekBase_->position + since * seekBase_->rate;
        return std::isfinite(position) && position > 0 ? position : 0;
    }
    if (!currentTrackInfo_) return 0;
    const double estimate = finiteOr(bridge_.elapsedEstimate(*currentTrackInfo_), 0);
    return std::max(estimate, 0.0);
}

void MediaRemoteService::focusMediaPlayback(const QString& bundleIdentifier) {
    MediaSource::focusMediaPlayback(bundleIdentifier, bridge_, mainQueue_);
}

platform::RunningApplicationRef MediaRemoteService::sourceApplication() const {
    return MediaSource::sourceApplication(currentMedia_);
}

void MediaRemoteService::handleTrackUpdate(const std::optional<platform::TrackReport>& report) {
    const MediaInfo& current = currentMedia_;
    if (!report) {
        if (current.title) return scheduleClear();
        currentTrackInfo_.reset();
        seekBase_.reset();
        elapsedTime_ = 0;
        return;
    }

    cancelPendingClear();
    currentTrackInfo_ = report;

    // Outside numbers may be missing, negative or no numbers at all.
    const double elapsed = std::max(finiteOr(bridge_.elapsedEstimate(*report), 0), 0.0);
    const double duration = std::max(finiteOr(report->durationMicros, 0) / 1'000'000.0, 0.0);
    const double rate = finiteOr(report->playbackRate, report->playing ? 1.0 : 0.0);

    MediaInfo next;
    if (withinSeekWindow()) {
        next.elapsedTime = current.elapsedTime;
    } else {
        seekBase_.reset();
        elapsedTime_ = elapsed;
        next.elapsedTime = elapsed;
    }

    // A report without an application name keeps to the current source.
    const std::optional<QString> name = report->applicationName ? report->applicationName : current.appName;
    const bool keepsSource = !report->applicationName || report->applicationName == current.appName;
    next.appName = name;
    next.appBundleIdentifier =
        report->bundleIdentifier ? report->bundleIdentifier : keepsSource ? current.appBundleIdentifier : std::nullopt;
    next.appPID = report->processIdentifier ? report->processIdentifier : keepsSource ? current.appPID : std::nullopt;

    const bool sameSource = (next.appBundleIdentifier && current.appBundleIdentifier &&
                             *next.appBundleIdentifier == *current.appBundleIdentifier) ||
                            (next.appPID && current.appPID && *next.appPID == *current.appPID) ||
                            (name && current.appName && *name == *current.appName);
    const bool sameTrack = sameSource && report->title == current.title && report->artist == current.artist;

    // The same cover arriving again keeps its image object, so views neither reload nor re-animate it.
    const std::optional<size_t> fingerprint = artworkFingerprint(report->artworkText);
    const bool carriesImage = report->artworkImage && !report->artworkImage->isNull();
    if (carriesImage) {
        if (current.artwork && fingerprint == currentArtworkFingerprint_) {
            next.artwork = current.artwork;
        } else {
            next.artwork = std::make_shared<const QImage>(*report->artworkImage);
            currentArtworkFingerprint_ = fingerprint;
        }
    } else if (sameTrack && current.artwork) {
        next.artwork = current.artwork;
    } else {
        currentArtworkFingerprint_.reset();
    }

    if (report->title != current.title || report->artist != current.artist)
        debugLog(u"[Media] trackChanged", QStringLiteral("title=%1 artist=%2 app=%3")
                                              .arg(orNil(report->title), orNil(report->artist), orNil(name)));
    if ((rate > 0) != (current.playbackRate > 0))
        debugLog(u"[Media] playbackStateChanged",
                 rate > 0 ? QStringLiteral("playing=true") : QStringLiteral("playing=false"));

    next.title = report->title;
    next.artist = report->artist;
    next.album = report->album;
    next.duration = duration;
    next.playbackRate = rate;

    // A report that only moves the position publishes nothing.
    if (sameContent(next, current)) return;
    publish(std::move(next));
}

void MediaRemoteService::publish(MediaInfo next) {
    const bool changed = !(next == currentMedia_);
    const bool artworkChangedOnly = !changed && next.artwork != currentMedia_.artwork;
    currentMedia_ = std::move(next);
    if (changed) emit currentMediaChanged();
    else if (artworkChangedOnly) emit artworkChanged();
}

void MediaRemoteService::scheduleClear() {
    if (pendingClearWorkItem_) return;
    pendingClearWorkItem_ = mainQueue_.postAfter(kClearDebounceInterval, [self = QPointer(this)] {
        if (self) self->clearTrack();
    });
}

void MediaRemoteService::clearTrack() {
    pendingClearWorkItem_.reset();
    debugLog(u"[Media] trackCleared");
    currentTrackInfo_.reset();
    currentArtworkFingerprint_.reset();
    seekBase_.reset();
    elapsedTime_ = 0;
    publish(MediaInfo{});
}

void MediaRemoteService::cancelPendingClear() {
    if (pendingClearWorkItem_) pendingClearWorkItem_->cancel();
    pendingClearWorkItem_.reset();
}

}  // namespace varomint
