#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <optional>

namespace varomint {

// The action bound to each gesture on an application tile; the default binds nothing.
struct IconGestureBindings {
    IconGestureAction pinchIn = IconGestureAction::none;
    IconGestureAction pinchOut = IconGestureAction::none;
    IconGestureAction swipeToward = IconGestureAction::none;

    bool operator==(const IconGestureBindings&) const = default;

    // {"pinchIn", "pinchOut", "swipeToward"}, each an action's raw value, all three written.
    // Reading needs "pinchIn" and "pinchOut"; a missing "swipeToward" is none.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<IconGestureBindings> decode(const platform::Value& json);
    static std::optional<IconGestureBindings> fromJson(const platform::Value& json);
};

}  // namespace varomint
