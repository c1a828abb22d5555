#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

// Typed reads of JSON object members for the dock model's records, failing the way a strict
// JSON decoder does. A null member reads as missing: optional members then give nothing,
// mandatory ones fail. A member of the wrong type fails in both cases, so a fallback never hides
// a damaged value.
namespace varomint::jsonFields {

// Succeeds when `value` is a JSON object.
[[nodiscard]] JsonDecoded<void> expectObject(const platform::Value& value);
// Succeeds when `value` is a JSON array.
[[nodiscard]] JsonDecoded<void> expectArray(const platform::Value& value);

// A JSON string or number; a boolean is no number here.
[[nodiscard]] JsonDecoded<QString> string(const platform::Value& value);
[[nodiscard]] JsonDecoded<double> number(const platform::Value& value);
[[nodiscard]] JsonDecoded<bool> boolean(const platform::Value& value);
// A JSON number that is a whole number within 64 bits; a fraction or an overflow is corrupt data.
[[nodiscard]] JsonDecoded<qint64> integer(const platform::Value& value);

// The member under `key` in place, or null when it is missing or null or `object` is no object.
const platform::Value* find(const platform::Value& object, QLatin1StringView key);

// Mandatory members; the error's path names the member.
[[nodiscard]] JsonDecoded<platform::Value> member(const platform::Value& object, QLatin1StringView key);
[[nodiscard]] JsonDecoded<QString> requiredString(const platform::Value& object, QLatin1StringView key);

// Optional members: nothing when missing or null.
[[nodiscard]] JsonDecoded<std::optional<QString>> optionalString(const platform::Value& object, QLatin1StringView key);
[[nodiscard]] JsonDecoded<std::optional<double>> optionalNumber(const platform::Value& object, QLatin1StringView key);
[[nodiscard]] JsonDecoded<std::optional<bool>> optionalBoolean(const platform::Value& object, QLatin1StringView key);
[[nodiscard]] JsonDecoded<std::optional<qint64>> optionalInteger(const platform::Value& object, QLatin1StringView key);

// A JSON string holding one of the enumeration's raw values, exactly; any other string is
// corrupt data. `typeName` names the enumeration in the error.
template <SettingsEnum E>
[[nodiscard]] JsonDecoded<E> rawValue(const platform::Value& value, QLatin1StringView typeName) {
    JsonDecoded<QString> raw = string(value);
    if (!raw) return std::unexpected(std::move(raw.error()));
    if (const std::optional<E> decoded = fromRaw<E>(*raw)) return *decoded;
    return std::unexpected(JsonDecodingError{
        JsonDecodingError::Kind::dataCorrupted, {},
        QStringLiteral("Cannot initialize %1 from invalid String value %2").arg(typeName, *raw)});
}

// A mandatory or optional member read by `read` (one of the reads above, or a record's decode);
// the error's path names the member. Optional members give nothing when missing or null.
template <typename Read>
[[nodiscard]] auto requiredAs(const platform::Value& object, QLatin1StringView key, Read read) -> decltype(read(object)) {
    JsonDecoded<platform::Value> value = member(object, key);
    if (!value) return std::unexpected(std::move(value.error()));
    auto decoded = read(*value);
    if (!decoded) return std::unexpected(std::move(decoded.error()).under(QString(key)));
    return decoded;
}
template <typename Read>
[[nodiscard]] auto optionalAs(const platform::Value& object, QLatin1StringView key, Read read)
    -> JsonDecoded<std::optional<typename decltype(read(object))::value_type>> {
    using T = typename decltype(read(object))::value_type;
    const platform::Value* value = find(object, key);
    if (!value) return std::optional<T>();
    auto decoded = read(*value);
    if (!decoded) return std::unexpected(std::move(decoded.error()).under(QString(key)));
    return std::optional<T>(std::move(*decoded));
}

// The coding path component of an array element.
QString indexComponent(qsizetype index);

}  // namespace varomint::jsonFields
