#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QString>
#include <QStringView>

#include <optional>

// The JSON text that settings store for records and JSON-form enumerations.
namespace varomint::jsonText {

// A string holding `json` as UTF-8 JSON text with sorted keys; the encoder's error when JSON
// cannot hold it (NaN or infinity).
[[nodiscard]] platform::Result<platform::Value> encode(const platform::Value& json);

// The JSON value held by a stored string; empty when the entry is no string or no JSON.
std::optional<platform::Value> decode(const platform::Value& stored);

// The inner text of a JSON string literal without escapes (`"left"` gives left), which is
// what a full decoder would give for it; empty for any other text.
std::optional<QStringView> unescapedString(QStringView text);

// The string a stored JSON text of a single string holds (`"left"` gives left); empty when the
// entry is no string, no JSON, or JSON of another kind.
std::optional<QString> decodeString(const platform::Value& stored);

}  // namespace varomint::jsonText
