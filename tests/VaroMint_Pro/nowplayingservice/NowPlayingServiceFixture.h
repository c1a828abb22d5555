#pragma once

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/nowplaying/MediaRemoteService.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace varomint::test {

// A now-playing bridge that records what it is told, in order ("startListening", "stop",
// "setPosition 83.0", "togglePlayPause com.example.player", ...), hands reports to the
// service's handler as the system would, and estimates a report's position as the one it
// carries, or `estimate` when set.
class FakeNowPlaying final : public platform::NowPlaying {
public:
    void setTrackHandler(TrackHandler h) override {
        ++handlersSet;
        handler = std::move(h);
    }
    void startListening() override { commands << QStringLiteral("startListening"); }
    void stopListening() override { commands << QStringLiteral("stopListening"); }
    void togglePlayPause() override { commands << QStringLiteral("togglePlayPause"); }
    void nextTrack() override { commands << QStringLiteral("nextTrack"); }
    void previousTrack() override { commands << QStringLiteral("previousTrack"); }
    void stop() override { commands << QStringLiteral("stop"); }
    void setPosition(double seconds) override { commands << QStringLiteral("setPosition %1").arg(seconds, 0, 'f', 1); }
    std::optional<double> elapsedEstimate(const platform::TrackReport& report) const override {
        return estimate ? estimate : report.elapsedSeconds;
    }
    bool canTogglePlayPause(const QString& bundleIdentifier) const override { return players.contains(bundleIdentifier); }
    void togglePlayPause(const QString& bundleIdentifier) override {
        commands << QStringLiteral("togglePlayPause ") + bundleIdentifier;
    }

    TrackHandler handler;
    int handlersSet = 0;
    std::optional<double> estimate;
    QSet<QString> players;
    QStringList commands;
};

// A service over the fake bridge on the simulated desktop's clock and main queue, with the
// debug log on.
class NowPlayingServiceFixture : public ::testing::Test {
public:
    NowPlayingServiceFixture() : sim(platform::sim::Scenario{}) {
        sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), true);
        log = std::make_unique<DebugLog>(sim.platform());
        log->install();
        startDebugModeObservation(*log);
        log->beginSession();
        sim.exec().runUntilIdle();
        service = std::make_unique<MediaRemoteService>(bridge, sim.clock(), sim.exec().main());
        QObject::connect(service.get(), &MediaServiceProtocol::currentMediaChanged, [this] { ++announced; });
        QObject::connect(service.get(), &MediaServiceProtocol::artworkChanged, [this] { ++artworkAnnounced; });
    }
    ~NowPlayingServiceFixture() override {
        service.reset();
        log.reset();
    }

    // Sends a report (or its absence) through the bridge's handler and lets the main queue run.
    void report(const std::optional<platform::TrackReport>& r) {
        bridge.handler(r);
        sim.exec().runUntilIdle();
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    // The "[Media]" lines of the debug log since the fixture began, "tag - detail" written
    // "tag detail".
    QStringList mediaLines() {
        sim.exec().runUntilIdle();
        log->flushAndSync();
        QFile file(sim.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const qsizetype at = line.indexOf(QStringLiteral("[Media]"));
            if (at < 0) continue;
            QString text = line.mid(at);
            const qsizetype separator = text.indexOf(QStringLiteral(" - "));
            if (separator >= 0) text.remove(separator, 2);
            out << text;
        }
        return out;
    }

    platform::test::SimScope sim;
    std::unique_ptr<DebugLog> log;
    FakeNowPlaying bridge;
    std::unique_ptr<MediaRemoteService> service;
    int announced = 0;
    int artworkAnnounced = 0;
};

// A playing track of "Player" (com.example.player, pid 4242), 3 minutes long, at `elapsed` seconds.
inline platform::TrackReport track(const QString& title = QStringLiteral("Song"), double elapsed = 10) {
    platform::TrackReport r;
    r.title = title;
    r.artist = QStringLiteral("Artist");
    r.album = QStringLiteral("Album");
    r.playing = true;
    r.durationMicros = 180'000'000;
    r.applicationName = QStringLiteral("Player");
    r.bundleIdentifier = QStringLiteral("com.example.player");
    r.processIdentifier = 4242;
    r.playbackRate = 1.0;
    r.elapsedSeconds = elapsed;
    return r;
}

}  // namespace varomint::test
