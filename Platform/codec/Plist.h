#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QByteArray>

namespace platform::plist {

// Property lists, binary ("bplist00") and XML.
//
// Integers are signed 64-bit both ways (-1 is stored as the unsigned bit pattern and read back
// as -1). Dates hold seconds since 2001 in 32 bits, so only 1932-12-13T20:45:53Z up to
// 2069-01-19T03:14:07.999Z can be written; binary keeps milliseconds (floored), XML keeps whole
// seconds, and a date before 2001 is rounded to whole seconds. An absent Value has no
// property-list form: a map member holding one is left out, anywhere else the write fails.
// Strings and keys hold Unicode text without NUL both ways; writeXml also refuses the control
// characters (other than tab, line feed and carriage return) and U+FFFE and U+FFFF, which XML
// cannot hold. What parse accepts, writeBinary writes back as the same Value.

inline constexpr qint64 kMaxInputBytes = 64 * 1024 * 1024;
// Containers nested deeper than this are refused both ways.
inline constexpr int kMaxDepth = 512;
// A binary list may share objects, and what it shares is read once and shared; a list that
// expands to more values, or more bytes of text and data, than its input allows
// (codec::ValueBudget) is refused.

// Foundation's numbers for unreadable and unwritable property lists.
inline constexpr qint64 kPropertyListReadCorruptError = 3840;
inline constexpr qint64 kPropertyListWriteInvalidError = 3851;

// Reads a binary or XML property list.
[[nodiscard]] Result<Value> parse(const QByteArray& data);
// Whether writeBinary takes `value`, without encoding it: the error it would give.
[[nodiscard]] Result<void> checkWritable(const Value& value);
[[nodiscard]] Result<QByteArray> writeBinary(const Value& value);
[[nodiscard]] Result<QByteArray> writeXml(const Value& value);

using platform::deepEqual;

}  // namespace platform::plist
