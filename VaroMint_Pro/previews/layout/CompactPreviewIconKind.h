#pragma once

#include <QString>

#include <optional>

namespace varomint {

// Which icon a compact row draws: the application's dock icon (with its custom icon facts), the
// browser profile badge, or none.
struct CompactPreviewIconKind {
    enum class Kind { dockIcon, browserProfile, none };

    Kind kind = Kind::none;
    // Only for dockIcon.
    std::optional<QString> customPath{};
    bool hasConfiguredCustomIcon = false;

    static CompactPreviewIconKind dockIcon(std::optional<QString> customPath, bool hasConfiguredCustomIcon) {
        return {Kind::dockIcon, std::move(customPath), hasConfiguredCustomIcon};
    }
    static CompactPreviewIconKind browserProfile() { return {Kind::browserProfile}; }
    static CompactPreviewIconKind none() { return {}; }

    bool operator==(const CompactPreviewIconKind&) const = default;
};

}  // namespace varomint
