#pragma once

#include <QString>

#include <optional>

namespace platform::sim {

// The scenario's now-playing track: what its player reports when listening starts.
struct NowPlayingState {
    std::optional<QString> bundleIdentifier;
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<double> duration;  // seconds
    std::optional<double> elapsed;   // seconds
    std::optional<double> rate;
    bool playing = false;

    bool operator==(const NowPlayingState&) const = default;
};

}  // namespace platform::sim
