#include "Platform/nowplaying/MprisNowPlaying.h"

#include "Platform/exec/Clock.h"
#include "Platform/nowplaying/ElapsedEstimate.h"

#include <QDBusConnection>

namespace platform {

class MprisNowPlaying::Core {};

MprisNowPlaying::MprisNowPlaying(Inputs inputs) : clock_(inputs.clock) {}

MprisNowPlaying::~MprisNowPlaying() = default;

QString MprisNowPlaying::sessionBusConnectionName() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? bus.name() : QString();
}

void MprisNowPlaying::setTrackHandler(TrackHandler) {}
void MprisNowPlaying::startListening() {}
void MprisNowPlaying::stopListening() {}
void MprisNowPlaying::togglePlayPause() {}
void MprisNowPlaying::nextTrack() {}
void MprisNowPlaying::previousTrack() {}
void MprisNowPlaying::stop() {}
void MprisNowPlaying::setPosition(double) {}

std::optional<double> MprisNowPlaying::elapsedEstimate(const TrackReport& report) const {
    return estimateElapsedSeconds(report, clock_.continuous());
}

bool MprisNowPlaying::canTogglePlayPause(const QString&) const { return false; }
void MprisNowPlaying::togglePlayPause(const QString&) {}

}  // namespace platform
