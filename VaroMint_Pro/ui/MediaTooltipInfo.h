#pragma once

#include <QString>

#include <optional>

namespace varomint {

// The now-playing lines a media tooltip shows instead of a bare name.
struct MediaTooltipInfo {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> duration;  // display text
    std::optional<QString> appName;

    bool operator==(const MediaTooltipInfo&) const = default;
};

}  // namespace varomint
