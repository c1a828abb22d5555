#pragma once

#include "VaroMint_Pro/settings/FormatArgument.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The formatted text for `format`, one of the program's own English format strings (such as
// "Remove %@ from Dock?"): its translation when that is safe to format with `arguments`, else
// the English string. A translation is judged once per English string and the verdict kept for
// the rest of the run. Any thread.
QString safeLocalizedFormat(const QString& format, const QList<FormatArgument>& arguments);

namespace SafeLocalizedFormat {

// One placeholder: the argument number written as "<n>$", if any, and its conversion letter.
struct Specifier {
    std::optional<qint64> position;
    QChar conversion;

    bool operator==(const Specifier&) const = default;
};

// The placeholders of `text` in order; a doubled percent sign is none.
QList<Specifier> specifiers(const QString& text);

// Whether `localized` may be formatted with arguments made for `base`.
bool isCompatible(const QString& localized, const QString& base);

// The class of a conversion: conversions of one class read the same kind of argument.
QChar normalizedConversion(QChar conversion);

// Formats `format` printf-style ("%@", "%lld", "%2$@", "%.1f", "%%"), each placeholder
// reading its argument by the argument's own type. Placeholders without a number take the
// arguments in turn; a missing argument gives no text, and "%n" writes nothing. Numbers use
// "." as the decimal point.
QString format(const QString& format, const QList<FormatArgument>& arguments);

}  // namespace SafeLocalizedFormat

}  // namespace varomint
