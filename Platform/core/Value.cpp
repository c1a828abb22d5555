#include "Platform/core/Value.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace platform {

namespace {

// 2^63 as a double: the first value past qint64's range (INT64_MAX itself is not a double).
constexpr double kTwoTo63 = 9223372036854775808.0;

std::optional<qint64> integerFromDouble(double d) {
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    if (d < -kTwoTo63 || d >= kTwoTo63) return std::nullopt;
    return qint64(d);
}

std::optional<double> doubleFromInteger(qint64 i) {
    const double d = double(i);
    // Round-trip check: the cast back is defined because |d| <= 2^63 and 2^63 itself fails.
    if (d >= kTwoTo63 || qint64(d) != i) return std::nullopt;
    return d;
}

bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

QString quoted(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (QChar c : s) {
        if (c == u'"' || c == u'\\') out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    out += u'"';
    return out;
}

}  // namespace

Value::Value(QDateTime v) {
    if (!v.isValid()) return;  // an invalid date is no value at all
    // Compare and store as an instant: UTC, whole milliseconds (QDateTime's own precision).
    v_ = QDateTime::fromMSecsSinceEpoch(v.toMSecsSinceEpoch(), Qt::UTC);
}

bool Value::isNumber() const { return isBool() || isInteger() || isReal(); }

std::optional<bool> Value::toBool() const {
    switch (type()) {
    case Type::boolean: return std::get<bool>(v_);
    case Type::integer: {
        const qint64 i = std::get<qint64>(v_);
        if (i == 0 || i == 1) return i == 1;
        return std::nullopt;
    }
    case Type::real: {
        const double d = std::get<double>(v_);
        if (d == 0.0 || d == 1.0) return d == 1.0;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<qint64> Value::toInteger() const {
    switch (type()) {
    case Type::boolean: return std::get<bool>(v_) ? 1 : 0;
    case Type::integer: return std::get<qint64>(v_);
    case Type::real: return integerFromDouble(std::get<double>(v_));
    default: return std::nullopt;
    }
}

std::optional<double> Value::toDouble() const {
    switch (type()) {
    case Type::boolean: return std::get<bool>(v_) ? 1.0 : 0.0;
    case Type::integer: return doubleFromInteger(std::get<qint64>(v_));
    case Type::real: return std::get<double>(v_);
    default: return std::nullopt;
    }
}

std::optional<QString> Value::toString() const {
    if (!isString()) return std::nullopt;
    return std::get<QString>(v_);
}

std::optional<QDateTime> Value::toDate() const {
    if (!isDate()) return std::nullopt;
    return std::get<QDateTime>(v_);
}

std::optional<QByteArray> Value::toData() const {
    if (!isData()) return std::nullopt;
    return std::get<QByteArray>(v_);
}

const ValueList& Value::list() const& {
    static const ValueList empty;
    if (!isList()) return empty;
    return *std::get<std::shared_ptr<const ValueList>>(v_);
}

const ValueMap& Value::map() const& {
    static const ValueMap empty;
    if (!isMap()) return empty;
    return *std::get<std::shared_ptr<const ValueMap>>(v_);
}

Value Value::operator[](const QString& key) const { return map().value(key); }

bool Value::operator==(const Value& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
    case Type::absent: return true;
    case Type::boolean: return std::get<bool>(v_) == std::get<bool>(other.v_);
    case Type::integer: return std::get<qint64>(v_) == std::get<qint64>(other.v_);
    case Type::real: return sameReal(std::get<double>(v_), std::get<double>(other.v_));
    case Type::string: return std::get<QString>(v_) == std::get<QString>(other.v_);
    case Type::date:
        return std::get<QDateTime>(v_).toMSecsSinceEpoch() ==
               std::get<QDateTime>(other.v_).toMSecsSinceEpoch();
    case Type::data: return std::get<QByteArray>(v_) == std::get<QByteArray>(other.v_);
    case Type::list: {
        const auto& a = std::get<std::shared_ptr<const ValueList>>(v_);
        const auto& b = std::get<std::shared_ptr<const ValueList>>(other.v_);
        return a == b || *a == *b;
    }
    case Type::map: {
        const auto& a = std::get<std::shared_ptr<const ValueMap>>(v_);
        const auto& b = std::get<std::shared_ptr<const ValueMap>>(other.v_);
        return a == b || *a == *b;
    }
    }
    return false;
}

QString Value::typeName(Type t) {
    switch (t) {
    case Type::absent: return QStringLiteral("absent");
    case Type::boolean: return QStringLiteral("boolean");
    case Type::integer: return QStringLiteral("integer");
    case Type::real: return QStringLiteral("real");
    case Type::string: return QStringLiteral("string");
    case Type::date: return QStringLiteral("date");
    case Type::data: return QStringLiteral("data");
    case Type::list: return QStringLiteral("array");
    case Type::map: return QStringLiteral("dictionary");
    }
    return QStringLiteral("unknown");
}

QString Value::debugText() const {
    switch (type()) {
    case Type::absent: return QStringLiteral("<absent>");
    case Type::boolean: return std::get<bool>(v_) ? QStringLiteral("true") : QStringLiteral("false");
    case Type::integer: return QString::number(std::get<qint64>(v_));
    case Type::real: {
        // A trailing ".0" keeps a whole real apart from an integer in diagnostics.
        const double d = std::get<double>(v_);
        QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (std::isfinite(d) && !text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
        return text;
    }
    case Type::string: return quoted(std::get<QString>(v_));
    case Type::date: return std::get<QDateTime>(v_).toString(Qt::ISODateWithMs);
    case Type::data: return u'<' + QString::fromLatin1(std::get<QByteArray>(v_).toHex()) + u'>';
    case Type::list: {
        QStringList parts;
        for (const Value& v : list()) parts << v.debugText();
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case Type::map: {
        QStringList parts;
        const ValueMap& m = map();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            parts << quoted(it.key()) + QStringLiteral(": ") + it.value().debugText();
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    }
    return {};
}

bool deepEqual(const Value& a, const Value& b) { return a == b; }

}  // namespace platform
