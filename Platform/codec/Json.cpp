#include "Platform/codec/Json.h"

#include "Platform/codec/ValuesBuiltMeter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QVariant>

#include <cmath>

namespace platform::json {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

// A Value of a Qt JSON value; `built` counts the values made.
Value convert(const QJsonValue& value, qint64& built);

Error readError(const QString& text) { return {QString(kCocoaErrorDomain), kJsonReadCorruptError, text}; }
Error writeError(const QString& text) { return {QString(kCocoaErrorDomain), kJsonWriteInvalidValueError, text}; }

void appendHex4(QString& out, char16_t unit) {
    out += QStringLiteral("\\u%1").arg(uint(unit), 4, 16, QChar(u'0'));
}

void appendString(QString& out, const QString& text) {
    out += u'"';
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'"': out += QStringLiteral("\\\""); continue;
        case u'\\': out += QStringLiteral("\\\\"); continue;
        case u'/': out += QStringLiteral("\\/"); continue;
        case u'\b': out += QStringLiteral("\\b"); continue;
        case u'\f': out += QStringLiteral("\\f"); continue;
        case u'\n': out += QStringLiteral("\\n"); continue;
        case u'\r': out += QStringLiteral("\\r"); continue;
        case u'\t': out += QStringLiteral("\\t"); continue;
        default: break;
        }
        if (c < 0x20 || c == kByteOrderMark) {
            // A raw byte-order mark would be taken for an encoding signature and dropped.
            appendHex4(out, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (QChar::isSurrogate(c)) {
            // An unpaired half has no UTF-8 form; the escape keeps it.
            appendHex4(out, c);
        } else {
            out += QChar(c);
        }
    }
    out += u'"';
}

Result<void> appendValue(QString& out, const Value& value) {
    switch (value.type()) {
    case Value::Type::absent: out += QStringLiteral("null"); return {};
    case Value::Type::boolean: out += *value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); return {};
    case Value::Type::integer: out += QString::number(*value.toInteger()); return {};
    case Value::Type::real: {
        const double d = *value.toDouble();
        if (!std::isfinite(d))
            return std::unexpected(writeError(QStringLiteral("%1 has no JSON form.").arg(value.debugText())));
        out += QString::number(d, 'g', QLocale::FloatingPointShortest);
        return {};
    }
    case Value::Type::string: appendString(out, *value.toString()); return {};
    case Value::Type::date:
    case Value::Type::data:
        return std::unexpected(
            writeError(QStringLiteral("A %1 has no JSON form.").arg(Value::typeName(value.type()))));
    case Value::Type::list: {
        out += u'[';
        bool first = true;
        for (const Value& item : value.list()) {
            if (!first) out += u',';
            first = false;
            if (auto r = appendValue(out, item); !r) return r;
        }
        out += u']';
        return {};
    }
    case Value::Type::map: {
        // QMap keeps its keys in QString order, which is UTF-16 code-unit order.
        out += u'{';
        bool first = true;
        const ValueMap& map = value.map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().isValid()) continue;
            if (!first) out += u',';
            first = false;
            appendString(out, it.key());
            out += u':';
            if (auto r = appendValue(out, it.value()); !r) return r;
        }
        out += u'}';
        return {};
    }
    }
    return std::unexpected(writeError(QStringLiteral("The value has no JSON form.")));
}

}  // namespace

Result<Value> parse(const QByteArray& utf8) {
    // QJsonDocument takes only an object or an array at the top; the brackets let it read
    // any value, and a second element means something followed the first.
    QByteArray wrapped;
    wrapped.reserve(utf8.size() + 2);
    wrapped.append('[').append(utf8).append(']');
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(readError(
            QStringLiteral("The JSON text is malformed near byte %1.").arg(qMax(0, error.offset - 1))));
    const QJsonArray array = document.array();
    if (array.isEmpty()) return std::unexpected(readError(QStringLiteral("The JSON text holds no value.")));
    if (array.size() > 1)
        return std::unexpected(readError(QStringLiteral("The JSON text has more after its value.")));
    // Every value takes at least one byte of text, so the work stays within the input's size.
    qint64 built = 0;
    Value value = convert(array.first(), built);
    codec::ValuesBuiltMeter::record(built);
    return value;
}

Result<Value> parse(const QString& text) { return parse(text.toUtf8()); }

Result<QByteArray> write(const Value& value) {
    QString out;
    if (auto r = appendValue(out, value); !r) return std::unexpected(r.error());
    return out.toUtf8();
}

namespace {

Value convert(const QJsonValue& value, qint64& built) {
    ++built;
    switch (value.type()) {
    case QJsonValue::Bool: return Value(value.toBool());
    case QJsonValue::Double:
        if (value.toVariant().typeId() == QMetaType::LongLong) return Value(value.toInteger());
        return Value(value.toDouble());
    case QJsonValue::String: return Value(value.toString());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        ValueList list;
        list.reserve(array.size());
        for (const QJsonValue& item : array) list.append(convert(item, built));
        return Value(std::move(list));
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        ValueMap map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            Value member = convert(it.value(), built);
            if (member.isValid()) map.insert(it.key(), std::move(member));
        }
        return Value(std::move(map));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return Value();
}

}  // namespace

Value fromJsonValue(const QJsonValue& value) {
    qint64 built = 0;
    return convert(value, built);
}

Result<QJsonValue> toJsonValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::absent: return QJsonValue(QJsonValue::Null);
    case Value::Type::boolean: return QJsonValue(*value.toBool());
    case Value::Type::integer: return QJsonValue(*value.toInteger());
    case Value::Type::real: {
        const double d = *value.toDouble();
        if (!std::isfinite(d))
            return std::unexpected(writeError(QStringLiteral("%1 has no JSON form.").arg(value.debugText())));
        return QJsonValue(d);
    }
    case Value::Type::string: return QJsonValue(*value.toString());
    case Value::Type::date:
    case Value::Type::data:
        return std::unexpected(
            writeError(QStringLiteral("A %1 has no JSON form.").arg(Value::typeName(value.type()))));
    case Value::Type::list: {
        QJsonArray array;
        for (const Value& item : value.list()) {
            auto converted = toJsonValue(item);
            if (!converted) return converted;
            array.append(*converted);
        }
        return QJsonValue(array);
    }
    case Value::Type::map: {
        QJsonObject object;
        const ValueMap& map = value.map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().isValid()) continue;
            auto converted = toJsonValue(it.value());
            if (!converted) return converted;
            object.insert(it.key(), *converted);
        }
        return QJsonValue(object);
    }
    }
    return std::unexpected(writeError(QStringLiteral("The value has no JSON form.")));
}

}  // namespace platform::json
