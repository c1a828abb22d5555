#pragma once

#include "Platform/core/Error.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the property-list readers and writer share, so that whatever is read can be written back.
namespace platform::plist::detail {

Error readError(const QString& text);
Error writeError(const QString& text);
Error notAPropertyList();
Error tooDeep();
Error tooManyValues(qint64 limit);
Error tooManyBytes(qint64 limit);
Error dateOutOfRange();

// Why a text cannot be a property-list string or key (a NUL, or UTF-16 that is no Unicode
// text, such as an unpaired surrogate); empty when it can.
std::optional<QString> textProblem(const QString& text);

// The date a property list keeps for `msecsSince2001`: milliseconds from 2001 on, whole seconds
// (rounded half up) before; empty outside what a property list can hold.
std::optional<qint64> storedDateMSecs(qint64 msecsSince2001);
// The same for seconds since 2001 as a binary property list stores them.
std::optional<qint64> storedDateMSecs(double secondsSince2001);

QDateTime dateFromMSecsSince2001(qint64 msecs);
qint64 msecsSince2001(const QDateTime& date);

}  // namespace platform::plist::detail
