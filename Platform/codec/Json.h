#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QByteArray>
#include <QString>

class QJsonValue;

namespace platform::json {

// JSON text to and from Values.
//
// parse accepts any value at the top level (a bare "\"bottom\"" included) and nothing after
// it, after a byte-order mark if the text starts with one; the last of duplicate keys wins. A number written without fraction or exponent that fits
// in 64 bits is an integer, as is any whole number (Qt's reader keeps "2.0" as 2). null reads
// as the absent Value: a null object member is left out, as a missing one would be, and a null
// array element stays in place as an absent Value.
//
// write produces sorted-keys output: object keys in UTF-16 order at every level, no
// whitespace, "/" written as "\/", non-ASCII characters as UTF-8, integers plain and reals in
// their shortest round-trip form. NaN, infinities, dates and data have no JSON form and fail
// the write. An absent Value is written as null, except as an object member, which is left out.

// Foundation's numbers for unreadable JSON and an unencodable value.
inline constexpr qint64 kJsonReadCorruptError = 3840;
inline constexpr qint64 kJsonWriteInvalidValueError = 4866;

[[nodiscard]] Result<Value> parse(const QByteArray& utf8);
[[nodiscard]] Result<Value> parse(const QString& text);
[[nodiscard]] inline Result<Value> parse(const char* utf8) { return parse(QByteArray(utf8)); }
[[nodiscard]] Result<QByteArray> write(const Value& value);
// The same text as a string, for callers that keep JSON in strings (stored records).
[[nodiscard]] Result<QString> writeText(const Value& value);

// Bridges to Qt's JSON values, for code that builds or reads QJsonObjects.
Value fromJsonValue(const QJsonValue& value);
[[nodiscard]] Result<QJsonValue> toJsonValue(const Value& value);

}  // namespace platform::json
