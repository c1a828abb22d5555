#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class MediaServiceProtocol;

// What a widget stack tile uses of the now-playing service: present exactly when the tile has
// a media service. Filled by whoever owns the service.
struct WidgetMediaAccess {
    std::function<bool()> hasMedia;  // a current track is known
    std::function<void()> togglePlayPause;

    // Reaches `service`; none without one. The service logs its own commands.
    static std::optional<WidgetMediaAccess> of(const std::shared_ptr<MediaServiceProtocol>& service);
};

}  // namespace varomint
