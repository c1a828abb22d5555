#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace varomint {

// The current track as the media service publishes it. The empty record means nothing plays.
struct MediaInfo {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> appName;
    std::optional<QString> appBundleIdentifier;
    std::optional<qint32> appPID;
    double elapsedTime = 0;  // seconds, when the record was made
    double duration = 0;     // seconds; 0 when unknown
    double playbackRate = 0; // above 0 while playing
    // Shared so that the same cover keeps its identity from record to record.
    std::shared_ptr<const QImage> artwork;

    bool isPlaying() const { return playbackRate > 0; }

    // The artwork takes no part.
    friend bool operator==(const MediaInfo& a, const MediaInfo& b) {
        return a.title == b.title && a.artist == b.artist && a.album == b.album && a.appName == b.appName &&
               a.appBundleIdentifier == b.appBundleIdentifier && a.appPID == b.appPID &&
               a.elapsedTime == b.elapsedTime && a.duration == b.duration && a.playbackRate == b.playbackRate;
    }
};

}  // namespace varomint
