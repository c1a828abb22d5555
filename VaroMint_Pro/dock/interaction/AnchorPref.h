#pragma once

#include <optional>

namespace varomint {

// A value that views publish up the dock's view tree under a tag (a field-less type naming its
// `Value`). Reduced in view order: the first present value wins.
template <typename Tag>
struct AnchorPref {
    using Value = std::optional<typename Tag::Value>;

    static Value defaultValue() { return std::nullopt; }

    // A later value is taken only while nothing is held yet.
    static void reduce(Value& value, const Value& next) {
        if (!isSettled(value)) value = next;
    }

    // A value no later one changes.
    static bool isSettled(const Value& value) { return value.has_value(); }
};

}  // namespace varomint
