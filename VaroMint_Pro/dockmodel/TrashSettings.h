#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QString>

#include <optional>

namespace varomint {

// The settings of a trash widget: custom images for the empty and the full trash, as file
// paths; none means the standard image.
struct TrashSettings {
    std::optional<QString> emptyIconPath{};
    std::optional<QString> fullIconPath{};

    bool operator==(const TrashSettings&) const = default;

    // {"emptyIconPath", "fullIconPath"}, each only when present. Reading fails on a member of
    // the wrong type.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<TrashSettings> decode(const platform::Value& json);
};

}  // namespace varomint
