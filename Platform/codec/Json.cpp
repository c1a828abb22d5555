#include "Platform/codec/Json.h"

#include "Platform/codec/ValuesBuiltMeter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace platform::json {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr QByteArrayView kUtf8ByteOrderMark{"\xEF\xBB\xBF"};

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


// Reads JSON text straight into Values, without Qt's document in between: the stored settings
// hold hundreds of JSON texts, and the document and its conversion cost most of their reading.
// It reads only what it reads exactly as Qt's reader does, and gives up (nullopt) on anything
// else: malformed text, unpaired surrogates, control and non-characters, numbers at the edges
// of their range, deep nesting. The caller then asks Qt's reader, which has the last word.
class DirectReader {
public:
    explicit DirectReader(QStringView text) : p_(text.utf16()), end_(text.utf16() + text.size()) {}

    std::optional<Value> read(qint64& built) {
        skipSpace();
        std::optional<Value> value = readValue(0, built);
        if (!value) return std::nullopt;
        skipSpace();
        if (p_ != end_) return std::nullopt;
        return value;
    }

private:
    static constexpr int kMaxDepth = 200;

    const char16_t* p_;
    const char16_t* end_;

    void skipSpace() {
        while (p_ != end_ && (*p_ == u' ' || *p_ == u'\n' || *p_ == u'\r' || *p_ == u'\t')) ++p_;
    }

    bool take(char16_t c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool takeWord(std::u16string_view word) {
        if (std::u16string_view(p_, std::size_t(end_ - p_)).substr(0, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    std::optional<Value> readValue(int depth, qint64& built) {
        if (p_ == end_ || depth > kMaxDepth) return std::nullopt;
        ++built;
        switch (*p_) {
        case u'{': return readObject(depth + 1, built);
        case u'[': return readArray(depth + 1, built);
        case u'"': {
            std::optional<QString> text = readString();
            if (!text) return std::nullopt;
            return Value(std::move(*text));
        }
        case u't': return takeWord(u"true") ? std::optional<Value>(Value(true)) : std::nullopt;
        case u'f': return takeWord(u"false") ? std::optional<Value>(Value(false)) : std::nullopt;
        case u'n': return takeWord(u"null") ? std::optional<Value>(Value()) : std::nullopt;
        default: return readNumber();
        }
    }

    std::optional<Value> readObject(int depth, qint64& built) {
        ++p_;
        ValueMap map;
        skipSpace();
        if (take(u'}')) return Value(std::move(map));
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != u'"') return std::nullopt;
            std::optional<QString> key = readString();
            if (!key) return std::nullopt;
            skipSpace();
            if (!take(u':')) return std::nullopt;
            skipSpace();
            std::optional<Value> member = readValue(depth, built);
            if (!member) return std::nullopt;
            // The last of duplicate keys wins, a null one too (which then leaves the key out).
            // Written text has its keys sorted, so the end is the right place to look first.
            if (member->isValid())
                map.insert(map.cend(), std::move(*key), std::move(*member));
            else
                map.remove(*key);
            skipSpace();
            if (take(u'}')) return Value(std::move(map));
            if (!take(u',')) return std::nullopt;
        }
    }

    std::optional<Value> readArray(int depth, qint64& built) {
        ++p_;
        ValueList list;
        skipSpace();
        if (take(u']')) return Value(std::move(list));
        for (;;) {
            skipSpace();
            std::optional<Value> element = readValue(depth, built);
            if (!element) return std::nullopt;
            list.append(std::move(*element));
            skipSpace();
            if (take(u']')) return Value(std::move(list));
            if (!take(u',')) return std::nullopt;
        }
    }

    // Non-characters, and the byte-order mark, which Qt's reader drops at the start of a string.
    static bool isNonCharacter(char32_t c) {
        return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c == kByteOrderMark;
    }

    // One character of a string's text, raw or escaped; false for anything left to Qt's reader.
    bool appendCharacter(QString& out) {
        char16_t c = *p_;
        if (c != u'\\') {
            if (c < 0x20) return false;
            if (QChar::isSurrogate(c)) {
                if (!QChar::isHighSurrogate(c) || end_ - p_ < 2 || !QChar::isLowSurrogate(p_[1])) return false;
                if (isNonCharacter(QChar::surrogateToUcs4(c, p_[1]))) return false;
                out.append(QChar(c)).append(QChar(p_[1]));
                p_ += 2;
                return true;
            }
            if (isNonCharacter(c)) return false;
            out.append(QChar(c));
            ++p_;
            return true;
        }
        if (end_ - p_ < 2) return false;
        const char16_t escaped = p_[1];
        p_ += 2;
        switch (escaped) {
        case u'"': out.append(u'"'); return true;
        case u'\\': out.append(u'\\'); return true;
        case u'/': out.append(u'/'); return true;
        case u'b': out.append(u'\b'); return true;
        case u'f': out.append(u'\f'); return true;
        case u'n': out.append(u'\n'); return true;
        case u'r': out.append(u'\r'); return true;
        case u't': out.append(u'\t'); return true;
        case u'u': break;
        default: return false;
        }
        const std::optional<char16_t> unit = readHex4();
        if (!unit) return false;
        if (!QChar::isSurrogate(*unit)) {
            if (isNonCharacter(*unit)) return false;
            out.append(QChar(*unit));
            return true;
        }
        if (!QChar::isHighSurrogate(*unit) || end_ - p_ < 2 || p_[0] != u'\\' || p_[1] != u'u') return false;
        p_ += 2;
        const std::optional<char16_t> low = readHex4();
        if (!low || !QChar::isLowSurrogate(*low) || isNonCharacter(QChar::surrogateToUcs4(*unit, *low))) return false;
        out.append(QChar(*unit)).append(QChar(*low));
        return true;
    }

    std::optional<char16_t> readHex4() {
        if (end_ - p_ < 4) return std::nullopt;
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char16_t c = *p_;
            int digit = 0;
            if (c >= u'0' && c <= u'9') digit = c - u'0';
            else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
            else return std::nullopt;
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    std::optional<QString> readString() {
        ++p_;
        // Most strings have no escapes: their text is taken in one piece.
        const char16_t* start = p_;
        while (p_ != end_ && *p_ != u'"' && *p_ != u'\\' && *p_ >= 0x20 && !QChar::isSurrogate(*p_) &&
               !isNonCharacter(*p_))
            ++p_;
        QString out(reinterpret_cast<const QChar*>(start), p_ - start);
        while (p_ != end_ && *p_ != u'"')
            if (!appendCharacter(out)) return std::nullopt;
        if (!take(u'"')) return std::nullopt;
        return out;
    }

    static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

    std::optional<Value> readNumber() {
        const char16_t* start = p_;
        const bool negative = take(u'-');
        if (p_ == end_ || !isDigit(*p_)) return std::nullopt;
        if (*p_ == u'0') ++p_;
        else
            while (p_ != end_ && isDigit(*p_)) ++p_;
        const char16_t* integerEnd = p_;
        bool whole = true;
        if (take(u'.')) {
            whole = false;
            if (p_ == end_ || !isDigit(*p_)) return std::nullopt;
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == u'e' || *p_ == u'E')) {
            whole = false;
            ++p_;
            if (!take(u'+')) take(u'-');
            if (p_ == end_ || !isDigit(*p_)) return std::nullopt;
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        if (whole) {
            // Accumulated on the negative side, where the 64-bit range is one longer.
            qint64 n = 0;
            for (const char16_t* d = start + (negative ? 1 : 0); d != integerEnd; ++d)
                if (__builtin_mul_overflow(n, 10, &n) || __builtin_sub_overflow(n, qint64(*d - u'0'), &n))
                    return std::nullopt;
            if (!negative && __builtin_mul_overflow(n, -1, &n)) return std::nullopt;
            return Value(n);
        }
        char ascii[64];
        if (p_ - start >= qsizetype(sizeof ascii)) return std::nullopt;
        for (qsizetype i = 0; i < p_ - start; ++i) ascii[i] = char(start[i]);
        double d = 0;
        const auto [end, error] = std::from_chars(ascii, ascii + (p_ - start), d);
        if (error != std::errc() || end != ascii + (p_ - start)) return std::nullopt;
        // Zero (and its sign), the tiny and the huge, and whole numbers past a double's exact
        // integers are Qt's to read.
        const double magnitude = std::fabs(d);
        if (!std::isfinite(d) || magnitude < std::numeric_limits<double>::min() || magnitude >= 0x1p53)
            return std::nullopt;
        if (d == std::trunc(d)) return Value(qint64(d));  // Qt's reader keeps a whole number whole
        return Value(d);
    }
};

}  // namespace

Result<Value> parse(const QByteArray& utf8) {
    // QJsonDocument takes only an object or an array at the top; the brackets let it read
    // any value, and a second element means something followed the first. A leading
    // byte-order mark is an encoding signature, skipped as Qt's reader itself skips it.
    const qsizetype skipped = QByteArrayView(utf8).startsWith(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    const QByteArrayView text = QByteArrayView(utf8).sliced(skipped);
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('[').append(text).append(']');
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(readError(
            QStringLiteral("The JSON text is malformed near byte %1.").arg(skipped + qMax(0, error.offset - 1))));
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

Result<Value> parse(const QString& text) {
    qint64 built = 0;
    if (std::optional<Value> value = DirectReader(text).read(built)) {
        codec::ValuesBuiltMeter::record(built);
        return std::move(*value);
    }
    return parse(text.toUtf8());
}

Result<QString> writeText(const Value& value) {
    QString out;
    if (auto r = appendValue(out, value); !r) return std::unexpected(r.error());
    return out;
}

Result<QByteArray> write(const Value& value) {
    Result<QString> text = writeText(value);
    if (!text) return std::unexpected(text.error());
    return text->toUtf8();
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
