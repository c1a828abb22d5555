#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <optional>

namespace varomint {

// A settings enumeration that codes itself as a single JSON string holding its raw value,
// inside records as well as under its settings key (which stores that coding as JSON text).
template <typename E>
concept SelfCodingSettingsEnum = SettingsEnum<E> && (EnumTraits<E>::form == EnumForm::json);

template <SelfCodingSettingsEnum E>
platform::Value toJsonValue(E value) {
    return QString(toRaw(value));
}

// Empty when `json` is no string or a string its decoding rejects, which fails the record
// around it.
template <SelfCodingSettingsEnum E>
std::optional<E> fromJsonValue(const platform::Value& json) {
    const std::optional<QString> text = json.toString();
    if (!text) return std::nullopt;
    return fromJsonRaw<E>(*text);
}

}  // namespace varomint
