#pragma once

#include <QString>

#include <optional>

namespace varomint {

// A scroll target naming a pinned dock item: "apps.item.<profile id>:<item id>". The profile id
// holds no colon; the item id may ("widgetStack:<id>").
struct PinnedItemScrollTarget {
    QString profileId;
    QString itemId;

    static constexpr QLatin1StringView kPrefix{"apps.item."};

    static QString make(const QString& profileId, const QString& itemId);
    // Nothing for an absent or malformed target.
    static std::optional<PinnedItemScrollTarget> parse(const std::optional<QString>& target);

    bool operator==(const PinnedItemScrollTarget&) const = default;
};

}  // namespace varomint
