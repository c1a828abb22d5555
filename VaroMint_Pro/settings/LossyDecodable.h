#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settings/ReadableElements.h"
#include "VaroMint_Pro/settings/SettingsEnumJson.h"

#include <QList>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace varomint {

// A type that reads itself from a JSON value: a record (fromJson) or a self-coding settings
// enumeration.
template <typename T>
concept JsonDecodable = SelfCodingSettingsEnum<T> || requires(const platform::Value& json) {
    { T::fromJson(json) } -> std::same_as<std::optional<T>>;
};

template <JsonDecodable T>
std::optional<T> decodeJson(const platform::Value& json) {
    if constexpr (SelfCodingSettingsEnum<T>)
        return fromJsonValue<T>(json);
    else
        return T::fromJson(json);
}

// One element of a list, read leniently: decoding never fails, and an element that cannot be
// read (missing field, wrong type, unknown raw value) leaves `value` empty, so the list around
// it keeps its other elements. Decode-only.
template <typename T>
class LossyDecodable {
public:
    // `read` reads the element as T would be read in its place.
    template <typename Read>
        requires std::is_invocable_r_v<std::optional<T>, Read, const platform::Value&>
    static LossyDecodable decode(const platform::Value& element, Read&& read) {
        return LossyDecodable(std::forward<Read>(read)(element));
    }
    static LossyDecodable decode(const platform::Value& element)
        requires JsonDecodable<T>
    {
        return LossyDecodable(decodeJson<T>(element));
    }

    const std::optional<T>& value() const { return value_; }

private:
    explicit LossyDecodable(std::optional<T> value) : value_(std::move(value)) {}

    std::optional<T> value_;
};

// Each element read on its own, in order, the unreadable ones included as empty.
template <typename T, typename Read>
    requires std::is_invocable_r_v<std::optional<T>, Read, const platform::Value&>
QList<LossyDecodable<T>> decodeLossyList(const platform::ValueList& elements, const Read& read) {
    QList<LossyDecodable<T>> out;
    out.reserve(elements.size());
    for (const platform::Value& element : elements) out.push_back(LossyDecodable<T>::decode(element, read));
    return out;
}

// A JSON array read element by element; empty when `json` is no array, which fails the record
// around it.
template <JsonDecodable T>
std::optional<QList<LossyDecodable<T>>> decodeLossyList(const platform::Value& json) {
    if (!json.isList()) return std::nullopt;
    return decodeLossyList<T>(json.list(), &decodeJson<T>);
}

// The values that were read, in order; the unreadable elements are left out.
template <typename T>
QList<T> readableValues(const QList<LossyDecodable<T>>& elements) {
    return readableElements<T>(elements, [](const LossyDecodable<T>& element) { return element.value(); });
}

}  // namespace varomint
