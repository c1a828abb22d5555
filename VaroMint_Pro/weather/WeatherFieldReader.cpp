#include "VaroMint_Pro/weather/WeatherFieldReader.h"

#include <cmath>

namespace varomint {

namespace {

bool inRange(double number, double maxMagnitude = WeatherFieldReader::kMaxMagnitude) {
    return std::isfinite(number) && std::abs(number) <= maxMagnitude;
}

}  // namespace

QString WeatherFieldReader::formatText() {
    return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
}

double WeatherFieldReader::number(const char* key) {
    const QJsonValue value = field(key);
    if (failure_) return 0;
    if (!value.isDouble()) return fail(QLatin1StringView(key), "is not a number"), 0;
    if (!inRange(value.toDouble())) return fail(QLatin1StringView(key), "is out of range"), 0;
    return value.toDouble();
}

QString WeatherFieldReader::text(const char* key) {
    const QJsonValue value = field(key);
    if (failure_) return {};
    if (!value.isString()) return fail(QLatin1StringView(key), "is not a string"), QString();
    return value.toString();
}

bool WeatherFieldReader::boolean(const char* key) {
    const QJsonValue value = field(key);
    if (failure_) return false;
    if (!value.isBool()) return fail(QLatin1StringView(key), "is not a boolean"), false;
    return value.toBool();
}

QJsonObject WeatherFieldReader::object(const char* key) {
    const QJsonValue value = field(key);
    if (failure_) return {};
    if (!value.isObject()) return fail(QLatin1StringView(key), "is not an object"), QJsonObject();
    return value.toObject();
}

QJsonArray WeatherFieldReader::array(const char* key) {
    const QJsonValue value = field(key);
    if (failure_) return {};
    if (!value.isArray()) return fail(QLatin1StringView(key), "is not an array"), QJsonArray();
    return value.toArray();
}

std::optional<double> WeatherFieldReader::element(const QJsonArray& array, qsizetype index, const char* key,
                                                  double maxMagnitude) {
    if (failure_) return std::nullopt;
    const QJsonValue value = array.at(index);
    if (value.isNull()) return std::nullopt;
    const QString name = QStringLiteral("%1[%2]").arg(QLatin1StringView(key)).arg(index);
    if (!value.isDouble()) return fail(name, "is not a number"), std::nullopt;
    if (!inRange(value.toDouble(), maxMagnitude)) return fail(name, "is out of range"), std::nullopt;
    return value.toDouble();
}

QJsonValue WeatherFieldReader::field(const char* key) {
    if (failure_) return {};
    const QJsonValue value = object_.value(QLatin1StringView(key));
    if (value.isUndefined()) fail(QLatin1StringView(key), "is missing");
    return value;
}

void WeatherFieldReader::fail(const QString& key, const char* what) {
    if (!failure_)
        failure_ = formatText() + QStringLiteral(" The value for \"%1%2\" %3.").arg(path_, key, QLatin1StringView(what));
}

}  // namespace varomint
