#include "Platform/codec/XmlPlistReader.h"

#include "Platform/codec/Plist.h"
#include "Platform/codec/PlistRules.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace platform::plist {

namespace {

using namespace detail;

template <typename T>
std::unexpected<Error> fail(T error) {
    return std::unexpected(std::move(error));
}

std::optional<double> realFromText(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
    for (const char* inf : {"inf", "+inf", "infinity", "+infinity"})
        if (t == QLatin1String(inf)) return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("-inf") || t == QLatin1String("-infinity")) return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double d = t.toLatin1().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<qint64> integerFromText(const QString& text) {
    const QByteArray t = text.trimmed().toLatin1();
    bool ok = false;
    const qint64 signedValue = t.toLongLong(&ok, 10);
    if (ok) return signedValue;
    // Unsigned numbers above the signed range keep their bits, as the binary form does.
    const quint64 unsignedValue = t.toULongLong(&ok, 10);
    if (ok && !t.startsWith('-') && !t.startsWith('+')) return qint64(unsignedValue);
    return std::nullopt;
}

}  // namespace

XmlPlistReader::XmlPlistReader(const QByteArray& data) : reader_(data), budget_(data.size()) {}

bool XmlPlistReader::nextElement() {
    for (;;) {
        switch (reader_.readNext()) {
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement: return true;
        case QXmlStreamReader::Characters:
            if (!reader_.isWhitespace()) return false;
            break;
        case QXmlStreamReader::DTD:
            if (!reader_.entityDeclarations().isEmpty()) return false;
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::EntityReference: return false;
        default: break;
        }
    }
}

Result<Value> XmlPlistReader::read() {
    if (!nextElement() || !reader_.isStartElement() || reader_.name() != QLatin1String("plist"))
        return fail(notAPropertyList());
    if (!nextElement() || !reader_.isStartElement()) return fail(notAPropertyList());
    auto value = element(0);
    if (!value) return value;
    // After the value: the end of <plist>, then nothing but the end of the document.
    if (!nextElement() || !reader_.isEndElement()) return fail(notAPropertyList());
    while (!reader_.atEnd()) {
        const auto token = reader_.readNext();
        if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !reader_.isWhitespace()))
            return fail(notAPropertyList());
    }
    if (reader_.hasError()) return fail(notAPropertyList());
    return value;
}

Result<QString> XmlPlistReader::elementText() {
    QString text = reader_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (reader_.hasError()) return fail(notAPropertyList());
    return text;
}

// At a start element: reads it to its end element.
Result<Value> XmlPlistReader::element(int depth) {
    if (!budget_.take()) return fail(tooManyValues(budget_.limit()));
    const QStringView name = reader_.name();
    if (name == QLatin1String("array")) {
        if (depth >= kMaxDepth) return fail(tooDeep());
        ValueList list;
        for (;;) {
            if (!nextElement()) return fail(notAPropertyList());
            if (reader_.isEndElement()) return Value(std::move(list));
            auto item = element(depth + 1);
            if (!item) return item;
            list.append(std::move(*item));
        }
    }
    if (name == QLatin1String("dict")) {
        if (depth >= kMaxDepth) return fail(tooDeep());
        ValueMap map;
        for (;;) {
            if (!nextElement()) return fail(notAPropertyList());
            if (reader_.isEndElement()) return Value(std::move(map));
            if (reader_.name() != QLatin1String("key")) return fail(notAPropertyList());
            if (!budget_.take()) return fail(tooManyValues(budget_.limit()));
            auto key = elementText();
            if (!key) return fail(key.error());
            if (const auto problem = textProblem(*key))
                return fail(readError(QStringLiteral("The property list holds a string with %1.").arg(*problem)));
            if (!nextElement() || !reader_.isStartElement()) return fail(notAPropertyList());
            auto item = element(depth + 1);
            if (!item) return item;
            map.insert(std::move(*key), std::move(*item));
        }
    }
    return leaf();
}

Result<Value> XmlPlistReader::leaf() {
    const QString name = reader_.name().toString();
    auto text = elementText();
    if (!text) return fail(text.error());
    if (name == QLatin1String("string")) {
        if (const auto problem = textProblem(*text))
            return fail(readError(QStringLiteral("The property list holds a string with %1.").arg(*problem)));
        return Value(std::move(*text));
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        if (!text->trimmed().isEmpty()) return fail(notAPropertyList());
        return Value(name == QLatin1String("true"));
    }
    if (name == QLatin1String("integer")) {
        if (auto i = integerFromText(*text)) return Value(*i);
    } else if (name == QLatin1String("real")) {
        if (auto d = realFromText(*text)) return Value(*d);
    } else if (name == QLatin1String("data")) {
        QByteArray base64 = text->toLatin1();
        base64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
        auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) return Value(std::move(*decoded));
    } else if (name == QLatin1String("date")) {
        const QDateTime date = QDateTime::fromString(text->trimmed(), Qt::ISODate);
        if (date.isValid() && date.timeSpec() != Qt::LocalTime) {
            const auto msecs = storedDateMSecs(msecsSince2001(date) / 1000 * 1000);
            if (!msecs) return fail(dateOutOfRange());
            return Value(dateFromMSecsSince2001(*msecs));
        }
    }
    return fail(notAPropertyList());
}

}  // namespace platform::plist
