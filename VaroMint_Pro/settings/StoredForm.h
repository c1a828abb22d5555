#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"
#include "VaroMint_Pro/settings/JsonText.h"
#include "VaroMint_Pro/settings/ReadableElements.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace varomint {

// A record stored as JSON text. Its own coding gives the JSON object (field names, nested
// values); fromJson answers empty when the fields do not fit.
template <typename R>
concept SettingsRecord = std::is_class_v<R> && requires(const R& r, const platform::Value& json) {
    { r.toJson() } -> std::convertible_to<platform::Value>;
    { R::fromJson(json) } -> std::same_as<std::optional<R>>;
};

// The property-list form of a settings value: encode gives the stored entry (absent means
// "no entry"), decode gives the value back or nothing when the entry does not fit the type.
template <typename T>
struct StoredForm;

template <typename T>
concept StoredValue = requires(const T& value, const platform::Value& stored) {
    { StoredForm<T>::encode(value) } -> std::same_as<platform::Value>;
    { StoredForm<T>::decode(stored) } -> std::same_as<std::optional<T>>;
};

// The stored form of `value`, or why it has none (a record that JSON cannot hold). Where the
// plain encode can lose a value, the form has a tryEncode that says so instead.
template <StoredValue T>
[[nodiscard]] platform::Result<platform::Value> tryEncodeStored(const T& value) {
    if constexpr (requires { StoredForm<T>::tryEncode(value); })
        return StoredForm<T>::tryEncode(value);
    else
        return StoredForm<T>::encode(value);
}

template <>
struct StoredForm<bool> {
    static platform::Value encode(bool value) { return value; }
    static std::optional<bool> decode(const platform::Value& stored) { return stored.toBool(); }
};

// Integers whose whole range fits a property-list integer (int64, uint16, ...).
template <typename I>
    requires std::integral<I> && (!std::same_as<I, bool>) &&
             (std::is_signed_v<I> || sizeof(I) < sizeof(qint64))
struct StoredForm<I> {
    static platform::Value encode(I value) { return qint64(value); }
    static std::optional<I> decode(const platform::Value& stored) {
        const std::optional<qint64> v = stored.toInteger();
        if (!v || *v < qint64(std::numeric_limits<I>::min()) || *v > qint64(std::numeric_limits<I>::max()))
            return std::nullopt;
        return I(*v);
    }
};

template <>
struct StoredForm<double> {
    static platform::Value encode(double value) { return value; }
    static std::optional<double> decode(const platform::Value& stored) { return stored.toDouble(); }
};

template <>
struct StoredForm<QString> {
    static platform::Value encode(const QString& value) { return value; }
    static std::optional<QString> decode(const platform::Value& stored) { return stored.toString(); }
};

template <>
struct StoredForm<QDateTime> {
    // An invalid date is no value, so it leaves no entry.
    static platform::Value encode(const QDateTime& value) { return value; }
    static std::optional<QDateTime> decode(const platform::Value& stored) { return stored.toDate(); }
};

template <>
struct StoredForm<QByteArray> {
    static platform::Value encode(const QByteArray& value) { return value; }
    static std::optional<QByteArray> decode(const platform::Value& stored) { return stored.toData(); }
};

// Empty leaves no entry. Decoding yields the inner value wrapped, or nothing.
template <StoredValue T>
struct StoredForm<std::optional<T>> {
    static platform::Value encode(const std::optional<T>& value) {
        return value ? StoredForm<T>::encode(*value) : platform::Value();
    }
    [[nodiscard]] static platform::Result<platform::Value> tryEncode(const std::optional<T>& value) {
        return value ? tryEncodeStored<T>(*value) : platform::Value();
    }
    static std::optional<std::optional<T>> decode(const platform::Value& stored) {
        std::optional<T> inner = StoredForm<T>::decode(stored);
        if (!inner) return std::nullopt;
        return std::optional<T>(std::move(*inner));
    }
};

// In list order; elements that yield nothing are left out, and on reading, elements that do
// not decode are dropped.
template <StoredValue T>
struct StoredForm<QList<T>> {
    static platform::Value encode(const QList<T>& value) {
        platform::ValueList out;
        out.reserve(value.size());
        for (const T& element : value) {
            platform::Value stored = StoredForm<T>::encode(element);
            if (stored.isValid()) out.push_back(std::move(stored));
        }
        return out;
    }
    [[nodiscard]] static platform::Result<platform::Value> tryEncode(const QList<T>& value) {
        platform::ValueList out;
        out.reserve(value.size());
        for (const T& element : value) {
            platform::Result<platform::Value> stored = tryEncodeStored<T>(element);
            if (!stored) return stored;
            if (stored->isValid()) out.push_back(std::move(*stored));
        }
        return platform::Value(std::move(out));
    }
    static std::optional<QList<T>> decode(const platform::Value& stored) {
        if (!stored.isList()) return std::nullopt;
        return readableElements<T>(stored.list(), &StoredForm<T>::decode);
    }
};

// An array of the members; written sorted so that equal sets store equal arrays, though the
// order carries no meaning.
template <>
struct StoredForm<QSet<QString>> {
    static platform::Value encode(const QSet<QString>& value) {
        QList<QString> members(value.cbegin(), value.cend());
        std::sort(members.begin(), members.end());
        return StoredForm<QList<QString>>::encode(members);
    }
    static std::optional<QSet<QString>> decode(const platform::Value& stored) {
        std::optional<QList<QString>> members = StoredForm<QList<QString>>::decode(stored);
        if (!members) return std::nullopt;
        return QSet<QString>(members->cbegin(), members->cend());
    }
};

// Same keys, each value in its stored form; values that do not encode or decode are left out.
template <StoredValue T>
struct StoredForm<QMap<QString, T>> {
    static platform::Value encode(const QMap<QString, T>& value) {
        platform::ValueMap out;
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            platform::Value stored = StoredForm<T>::encode(it.value());
            if (stored.isValid()) out.insert(it.key(), std::move(stored));
        }
        return out;
    }
    [[nodiscard]] static platform::Result<platform::Value> tryEncode(const QMap<QString, T>& value) {
        platform::ValueMap out;
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            platform::Result<platform::Value> stored = tryEncodeStored<T>(it.value());
            if (!stored) return stored;
            if (stored->isValid()) out.insert(it.key(), std::move(*stored));
        }
        return platform::Value(std::move(out));
    }
    static std::optional<QMap<QString, T>> decode(const platform::Value& stored) {
        if (!stored.isMap()) return std::nullopt;
        QMap<QString, T> out;
        const platform::ValueMap& entries = stored.map();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            if (std::optional<T> v = StoredForm<T>::decode(it.value())) out.insert(it.key(), std::move(*v));
        return out;
    }
};

// The raw value as a string, or its JSON text ("\"bottom\"") for JSON-form enumerations.
template <SettingsEnum E>
struct StoredForm<E> {
    static platform::Value encode(E value) {
        const platform::Value raw{QString(toRaw(value))};
        if constexpr (EnumTraits<E>::form == EnumForm::json)
            return jsonText::encode(raw).value_or(platform::Value());  // a string always encodes
        else
            return raw;
    }
    static std::optional<E> decode(const platform::Value& stored) {
        const std::optional<QString> text = stored.toString();
        if (!text) return std::nullopt;
        if constexpr (EnumTraits<E>::form == EnumForm::json) {
            // Reads take the unescaped form without a full parse; anything else is parsed.
            if (const std::optional<QStringView> raw = jsonText::unescapedString(*text))
                return fromJsonRaw<E>(*raw);
            const std::optional<QString> raw = jsonText::decodeString(stored);
            if (!raw) return std::nullopt;
            return fromJsonRaw<E>(*raw);
        } else {
            return fromRaw<E>(*text);
        }
    }
};

template <SettingsRecord R>
struct StoredForm<R> {
    // Absent when JSON cannot hold the record; tryEncode says why.
    static platform::Value encode(const R& value) { return tryEncode(value).value_or(platform::Value()); }
    [[nodiscard]] static platform::Result<platform::Value> tryEncode(const R& value) { return jsonText::encode(value.toJson()); }
    static std::optional<R> decode(const platform::Value& stored) {
        const std::optional<platform::Value> json = jsonText::decode(stored);
        if (!json) return std::nullopt;
        return R::fromJson(*json);
    }
};

}  // namespace varomint
