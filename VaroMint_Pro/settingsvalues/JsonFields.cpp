#include "VaroMint_Pro/settingsvalues/JsonFields.h"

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
    const platform::Value* value = find(object, key);
    if (!value) return std::optional<T>();
    JsonDecoded<T> decoded = read(*value);
    if (!decoded) return std::unexpected(std::move(decoded.error()).under(QString(key)));
    return std::optional<T>(std::move(*decoded));
}

}  // namespace

const platform::Value* find(const platform::Value& object, QLatin1StringView key) {
    if (!object.isMap()) return nullptr;
    const platform::ValueMap& members = object.map();
    // Reads look members up by the thousand; a short name is widened on the stack rather than
    // allocated as a QString for each lookup.
    constexpr qsizetype kInlineKeyLength = 64;
    char16_t widened[kInlineKeyLength];
    QString lookup;
    if (key.size() <= kInlineKeyLength) {
        for (qsizetype i = 0; i < key.size(); ++i) widened[i] = char16_t(uchar(key.data()[i]));
        lookup = QString::fromRawData(reinterpret_cast<const QChar*>(widened), key.size());
    } else {
        lookup = QString(key);
    }
    const auto it = members.constFind(lookup);
    if (it == members.cend() || !it->isValid()) return nullptr;
    return &*it;
}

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

namespace {

JsonDecodingError keyNotFound(QLatin1StringView key) {
    return {JsonDecodingError::Kind::keyNotFound, {}, QStringLiteral("No value for the key \"%1\".").arg(key)};
}

}  // namespace

JsonDecoded<platform::Value> member(const platform::Value& object, QLatin1StringView key) {
    if (const platform::Value* value = find(object, key)) return *value;
    return std::unexpected(keyNotFound(key));
}

JsonDecoded<QString> requiredString(const platform::Value& object, QLatin1StringView key) {
    const platform::Value* value = find(object, key);
    if (!value) return std::unexpected(keyNotFound(key));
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
