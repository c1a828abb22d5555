#include "VaroMint_Pro/scripting/WindowArguments.h"

#include <QByteArray>
#include <QHash>

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace varomint {

namespace {

using namespace Qt::StringLiterals;
using quellarix::WindowFillArea;

// The C locale's number reading, whatever locale the process runs in: a point as decimal
// separator, an optional sign and exponent.
locale_t cNumericLocale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return locale;
}

// The piece as a number when all of it is one.
std::optional<double> readNumber(const QString& piece) {
    const QByteArray bytes = piece.toUtf8();
    const char* begin = bytes.constData();
    char* end = nullptr;
    const double value = strtod_l(begin, &end, cNumericLocale());
    if (end == begin || end != begin + bytes.size()) return std::nullopt;
    return value;
}

bool isSeparator(QChar c) { return c == u',' || c.isSpace(); }

}  // namespace

std::expected<QList<double>, AutomationCommandError> parseNumericValues(const QString& text, int count,
                                                                        const QString& label) {
    const auto refused = [&] {
        return std::unexpected(AutomationCommandError::invalidParameter(label + u" requires "_s + QString::number(count) +
                                                                        u" numeric values."_s));
    };
    QList<double> values;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text.at(i))) continue;
        if (i > start) {
            // A piece that is no number refuses the text: skipped, it would shift every later
            // number into another place ("1,abc,2,3,4" is no frame of 1,2,3,4).
            const std::optional<double> value = readNumber(text.sliced(start, i - start));
            if (!value) return refused();
            values.append(*value);
        }
        start = i + 1;
    }
    if (values.size() != count) return refused();
    return values;
}

// Infinite and not-a-number pieces read as numbers, yet no window can take them: the origin
// counts them as missing values, the size as no size above zero.
std::expected<QRectF, AutomationCommandError> parseWindowFrame(const QString& text, const QString& label) {
    const auto values = parseNumericValues(text, 4, label);
    if (!values) return std::unexpected(values.error());
    const QList<double>& v = *values;
    if (!std::isfinite(v[0]) || !std::isfinite(v[1]))
        return std::unexpected(AutomationCommandError::invalidParameter(label + u" requires 4 numeric values."_s));
    if (!(std::isfinite(v[2]) && v[2] > 0 && std::isfinite(v[3]) && v[3] > 0))
        return std::unexpected(
            AutomationCommandError::invalidParameter(label + u" width and height must be greater than zero."_s));
    return QRectF(v[0], v[1], v[2], v[3]);
}

std::expected<QSizeF, AutomationCommandError> parseWindowSize(const QString& text, const QString& label) {
    const auto values = parseNumericValues(text, 2, label);
    if (!values) return std::unexpected(values.error());
    const QList<double>& v = *values;
    if (!(std::isfinite(v[0]) && v[0] > 0 && std::isfinite(v[1]) && v[1] > 0))
        return std::unexpected(AutomationCommandError::invalidParameter(label + u" values must be greater than zero."_s));
    return QSizeF(v[0], v[1]);
}

std::expected<QPointF, AutomationCommandError> parseWindowPosition(const QString& text, const QString& label) {
    const auto values = parseNumericValues(text, 2, label);
    if (!values) return std::unexpected(values.error());
    const QList<double>& v = *values;
    if (!std::isfinite(v[0]) || !std::isfinite(v[1]))
        return std::unexpected(AutomationCommandError::invalidParameter(label + u" requires 2 numeric values."_s));
    return QPointF(v[0], v[1]);
}

QString normalizedPositionText(const QString& text) {
    QString normalized = text.trimmed().toLower();
    normalized.replace(u'_', u'-');
    normalized.replace(u' ', u'-');
    return normalized;
}

std::expected<WindowFillArea, AutomationCommandError> parseWindowFillArea(const QString& text) {
    static const QHash<QString, WindowFillArea> areas{
        {u"left"_s, WindowFillArea::leftHalf},
        {u"right"_s, WindowFillArea::rightHalf},
        {u"top"_s, WindowFillArea::topHalf},
        {u"bottom"_s, WindowFillArea::bottomHalf},
        {u"top-left"_s, WindowFillArea::topLeftQuarter},
        {u"topleft"_s, WindowFillArea::topLeftQuarter},
        {u"top-right"_s, WindowFillArea::topRightQuarter},
        {u"topright"_s, WindowFillArea::topRightQuarter},
        {u"bottom-left"_s, WindowFillArea::bottomLeftQuarter},
        {u"bottomleft"_s, WindowFillArea::bottomLeftQuarter},
        {u"bottom-right"_s, WindowFillArea::bottomRightQuarter},
        {u"bottomright"_s, WindowFillArea::bottomRightQuarter},
        {u"full"_s, WindowFillArea::full},
        {u"maximize"_s, WindowFillArea::full},
        {u"maximized"_s, WindowFillArea::full},
    };
    if (const auto it = areas.constFind(normalizedPositionText(text)); it != areas.cend()) return *it;
    return std::unexpected(
        AutomationCommandError::invalidParameter(u"Unsupported window position \""_s + text + u"\"."_s));
}

}  // namespace varomint
