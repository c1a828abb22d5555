#include "VaroMint_Pro/dock/model/JsonFields.h"

namespace varomint::jsonFields {

namespace {

QString jsonTypeName(const platform::Value& value) {
    switch (value.type()) {
    case platform::Value::Type::absent: return QStringLiteral("null");
    case platform::Value::Type::boolean: return QStringLiteral("a boolean");
    case platform::Value::Type::integer:
    case platform::Value::Type::real: return QStringLiteral("a number");
    case platform::Value::Type::string: return QStringLiteral("a string");
    case platform::Value::Type::list: return QStringLiteral("an array");
    case platform::Value::Type::map: return QStringLiteral("an object");
    case platform::Value::Type::date: return QStringLiteral("a date");
    case platform::Value::Type::data: return QStringLiteral("data");
    }
    return QStringLiteral("a value");
}

JsonDecodingError mismatch(const QString& expected, const platform::Value& found) {
    if (!found.isValid())
        return {JsonDecodingError::Kind::valueNotFound, {},
                QStringLiteral("Expected %1 but found null instead.").arg(expected)};
    return {JsonDecodingError::Kind::typeMismatch, {},
            QStringLiteral("Expected %1 but found %2 instead.").arg(expected, jsonTypeName(found))};
}

template <typename T>
JsonDecoded<std::optional<T>> optionalMember(const platform::Value& object, QLatin1StringView key,
                                             JsonDecoded<T> (*read)(const platform::Value&)) {
    const platform::Value value = object[QString(key)];
    if (!value.isValid()) return std::optional<T>();
    JsonDecoded<T> decoded = read(value);
    if (!decoded) return std::unexpected(std::move(decoded.error()).under(QString(key)));
    return std::optional<T>(std::move(*decoded));
}

}  // namespace

JsonDecoded<void> expectObject(const platform::Value& value) {
    if (value.isMap()) return {};
    return std::unexpected(mismatch(QStringLiteral("an object"), value));
}

JsonDecoded<void> expectArray(const platform::Value& value) {
    if (value.isList()) return {};
    return std::unexpected(mismatch(QStringLiteral("an array"), value));
}

JsonDecoded<QString> string(const platform::Value& value) {
    if (value.isString()) return *value.toString();
    return std::unexpected(mismatch(QStringLiteral("a string"), value));
}

JsonDecoded<double> number(const platform::Value& value) {
    if (value.isReal()) return *value.toDouble();
    if (value.isInteger()) return double(*value.toInteger());
    return std::unexpected(mismatch(QStringLiteral("a number"), value));
}

JsonDecoded<bool> boolean(const platform::Value& value) {
    if (value.isBool()) return *value.toBool();
    return std::unexpected(mismatch(QStringLiteral("a boolean"), value));
}

JsonDecoded<qint64> integer(const platform::Value& value) {
    if (value.isInteger()) return *value.toInteger();
    if (value.isReal()) {
        if (const std::optional<qint64> whole = value.toInteger()) return *whole;
        return std::unexpected(JsonDecodingError{JsonDecodingError::Kind::dataCorrupted, {},
                                                 QStringLiteral("Parsed JSON number <%1> does not fit in Int.")
                                                     .arg(*value.toDouble())});
    }
    return std::unexpected(mismatch(QStringLiteral("a number"), value));
}

JsonDecoded<platform::Value> member(const platform::Value& object, QLatin1StringView key) {
    platform::Value value = object[QString(key)];
    if (value.isValid()) return value;
    return std::unexpected(JsonDecodingError{JsonDecodingError::Kind::keyNotFound, {},
                                             QStringLiteral("No value for the key \"%1\".").arg(key)});
}

JsonDecoded<QString> requiredString(const platform::Value& object, QLatin1StringView key) {
    JsonDecoded<platform::Value> value = member(object, key);
    if (!value) return std::unexpected(std::move(value.error()));
    JsonDecoded<QString> text = string(*value);
    if (!text) return std::unexpected(std::move(text.error()).under(QString(key)));
    return text;
}

JsonDecoded<std::optional<QString>> optionalString(const platform::Value& object, QLatin1StringView key) {
    return optionalMember<QString>(object, key, &string);
}

JsonDecoded<std::optional<double>> optionalNumber(const platform::Value& object, QLatin1StringView key) {
    return optionalMember<double>(object, key, &number);
}

JsonDecoded<std::optional<bool>> optionalBoolean(const platform::Value& object, QLatin1StringView key) {
    return optionalMember<bool>(object, key, &boolean);
}

JsonDecoded<std::optional<qint64>> optionalInteger(const platform::Value& object, QLatin1StringView key) {
    return optionalMember<qint64>(object, key, &integer);
}

QString indexComponent(qsizetype index) { return QStringLiteral("Index %1").arg(index); }

}  // namespace varomint::jsonFields
