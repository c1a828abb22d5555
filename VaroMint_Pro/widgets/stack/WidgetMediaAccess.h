#pragma once

#include <functional>

namespace varomint {

// What a widget stack tile uses of the now-playing service: present exactly when the tile has
// a media service. Filled by whoever owns the service.
struct WidgetMediaAccess {
    std::function<bool()> hasMedia;  // a current track is known
    std::function<void()> togglePlayPause;
};

}  // namespace varomint
