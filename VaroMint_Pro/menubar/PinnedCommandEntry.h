#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QString>

#include <optional>

namespace varomint {

// A menu command the user pinned for an application. Menu items get new ids on every read, so a
// command is known by its title and the title of the top-level menu it lies under.
struct PinnedCommandEntry {
    QString title;
    QString menuTitle;

    bool operator==(const PinnedCommandEntry&) const = default;

    // {"menuTitle", "title"}, both required.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<PinnedCommandEntry> decode(const platform::Value& json);
    static std::optional<PinnedCommandEntry> fromJson(const platform::Value& json);
};

}  // namespace varomint
