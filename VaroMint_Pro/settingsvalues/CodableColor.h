#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <cstddef>
#include <optional>

class QColor;

namespace varomint {

// An opaque colour as its sRGB components, nominally 0 to 1; nothing clamps them. Equality is
// numeric, so 0 and -0 are equal (and hash alike) and NaN equals nothing.
struct CodableColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const CodableColor&) const = default;

    // The colour in sRGB, falling back to its own components when it has no sRGB form; alpha is
    // dropped.
    static CodableColor fromColor(const QColor& color);
    // Opaque, in sRGB, for drawing.
    QColor color() const;

    // {"red", "green", "blue"}: all three always written, all three mandatory.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<CodableColor> decode(const platform::Value& json);
    static std::optional<CodableColor> fromJson(const platform::Value& json);
};

}  // namespace varomint

template <>
struct std::hash<varomint::CodableColor> {
    std::size_t operator()(const varomint::CodableColor& color) const noexcept;
};
