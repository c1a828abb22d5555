#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace varomint {

// How a settings key stores an enumeration: its raw value as it is, or the JSON text of the
// raw value (the raw value between double quotes).
enum class EnumForm { rawValue, json };

namespace detail {
constexpr bool sameText(QLatin1StringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].unicode() != b[i].unicode()) return false;
    return true;
}
}  // namespace detail

template <typename E>
struct EnumCase {
    E value;
    QLatin1StringView raw;
};

// A settings enumeration declares its traits next to itself (found by argument-dependent
// lookup, so it may live in any namespace), by VAROMINT_SETTINGS_ENUM or by hand:
//   struct XSettingsTraits {
//       static constexpr EnumForm form;
//       static constexpr std::array<EnumCase<X>, N> cases;   // declaration order
//   };
//   constexpr XSettingsTraits settingsEnumTraits(X) { return {}; }
// An enumeration whose JSON decoding is more lenient than its raw values also declares
//   std::optional<X> decodeSettingsJson(std::type_identity<X>, QStringView decodedString);
template <typename E>
using EnumTraits = decltype(settingsEnumTraits(std::declval<E>()));

template <typename E>
concept SettingsEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::form } -> std::convertible_to<EnumForm>;
    { std::span(EnumTraits<E>::cases) };
};

template <typename E>
concept HasCustomJsonDecoding = SettingsEnum<E> && requires(QStringView raw) {
    { decodeSettingsJson(std::type_identity<E>{}, raw) } -> std::same_as<std::optional<E>>;
};

template <SettingsEnum E>
constexpr std::span<const EnumCase<E>> allCases() {
    return std::span(EnumTraits<E>::cases);
}

template <SettingsEnum E>
constexpr QLatin1StringView toRaw(E value) {
    for (const EnumCase<E>& c : allCases<E>())
        if (c.value == value) return c.raw;
    return {};
}

// Exact, case-sensitive match against the raw values.
template <SettingsEnum E>
constexpr std::optional<E> fromRaw(QStringView raw) {
    for (const EnumCase<E>& c : allCases<E>())
        if (detail::sameText(c.raw, raw)) return c.value;
    return std::nullopt;
}

// The decoding a JSON-form key applies to the decoded string: the enumeration's own hook when it
// has one, else its raw values.
template <SettingsEnum E>
std::optional<E> fromJsonRaw(QStringView raw) {
    if constexpr (HasCustomJsonDecoding<E>)
        return decodeSettingsJson(std::type_identity<E>{}, raw);
    else
        return fromRaw<E>(raw);
}

namespace detail {

constexpr bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Splits the stringified case list "a, b, c" into its names, which are the raw values.
template <typename E, std::size_t N>
constexpr std::array<EnumCase<E>, N> casesNamedAsWritten(std::string_view names,
                                                         const std::array<E, N>& values) {
    std::array<EnumCase<E>, N> out{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        while (pos < names.size() && (isSpace(names[pos]) || names[pos] == ',')) ++pos;
        const std::size_t begin = pos;
        while (pos < names.size() && !isSpace(names[pos]) && names[pos] != ',') ++pos;
        out[i] = {values[i], QLatin1StringView(names.data() + begin, qsizetype(pos - begin))};
    }
    return out;
}

}  // namespace detail

}  // namespace varomint

// Declares a settings enumeration whose raw values are its case names, in declaration order.
// Use it in the enumeration's own namespace, right after it:
//   VAROMINT_SETTINGS_ENUM(DockPosition, json, left, bottom, right);
// An enumeration with another raw value writes its traits by hand (see EnumTraits above).
#define VAROMINT_SETTINGS_ENUM(Enum, Form, ...)                                                 \
    struct Enum##SettingsTraits {                                                               \
        static constexpr ::varomint::EnumForm form = ::varomint::EnumForm::Form;                \
        static constexpr auto cases = ::varomint::detail::casesNamedAsWritten(                  \
            std::string_view(#__VA_ARGS__), [] {                                                \
                using enum Enum;                                                                \
                return std::array{__VA_ARGS__};                                                 \
            }());                                                                               \
    };                                                                                          \
    [[maybe_unused]] constexpr Enum##SettingsTraits settingsEnumTraits(Enum) { return {}; }     \
    static_assert(true)
