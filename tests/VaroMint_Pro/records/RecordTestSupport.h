#pragma once

#include "Platform/codec/Json.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace varomint {
// Failure messages name enumerations by their raw value and records by their JSON.
template <SettingsEnum E>
std::ostream& operator<<(std::ostream& os, E value) {
    const QLatin1StringView raw = toRaw(value);
    return os << std::string_view(raw.data(), std::size_t(raw.size()));
}
template <SettingsRecord R>
void PrintTo(const R& record, std::ostream* os) {
    *os << platform::json::write(record.toJson()).value_or("<no JSON>").toStdString();
}
}  // namespace varomint

namespace platform {
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }
}  // namespace platform

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Helpers shared by the record tests: JSON fixtures written by hand, and the entries the
// settings store writes.
namespace records_test {

// The JSON value of a hand-written fixture; a fixture that does not parse fails the test.
inline platform::Value json(const char* text) {
    const platform::Result<platform::Value> parsed = platform::json::parse(text);
    EXPECT_TRUE(parsed.has_value()) << "fixture is no JSON: " << text;
    return parsed ? *parsed : platform::Value();
}

// The string a settings key stores for `value`, or empty when it stores nothing.
template <typename T>
std::optional<QString> storedText(const T& value) {
    return varomint::StoredForm<T>::encode(value).toString();
}

// What a settings key reads back from a stored string.
template <typename T>
std::optional<T> readStored(const platform::Value& stored) {
    return varomint::StoredForm<T>::decode(stored);
}

// A fresh UUID in upper-case 8-4-4-4-12 form.
inline bool isUpperCaseUuid(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern.match(text).hasMatch();
}

}  // namespace records_test
