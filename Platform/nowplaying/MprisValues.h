#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace platform {

// Players are other programs: every value they send is bounded and checked before it is used.
inline constexpr qsizetype kMaxPlayerTextLength = 1000;
// Artists beyond this many are not shown anyway.
inline constexpr qsizetype kMaxArtists = 32;

// `text` cut to kMaxPlayerTextLength characters (never inside a surrogate pair).
QString boundedPlayerText(QString text);
// A text value (a plain string; an object path for the track id), bounded; nothing for any other
// type or an empty text.
std::optional<QString> playerText(const QVariant& value);
// A finite number ≥ 0 of any numeric type; nothing otherwise.
std::optional<double> playerNumber(const QVariant& value);

// What a player's metadata says of its track.
struct MprisTrack {
    std::optional<QString> title;
    std::optional<QString> artist;  // the artists joined with ", "
    std::optional<QString> album;
    std::optional<double> lengthMicros;
    std::optional<QString> artUrl;   // whole or nothing: a cut address would name another cover
    std::optional<QString> trackId;  // the object path SetPosition needs

    bool operator==(const MprisTrack&) const = default;
};
MprisTrack readMprisTrack(const QVariantMap& metadata);

// The playback states a player reports.
enum class MprisStatus { stopped, paused, playing };
// "Playing", "Paused" or "Stopped"; nothing for anything else.
std::optional<MprisStatus> readMprisStatus(const QVariant& value);

}  // namespace platform
