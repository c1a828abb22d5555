#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace varomint {

// Reads required fields of one JSON object of a forecast answer; the first problem met is kept,
// with the field's path, in the failure text shared by every reader of one answer.
class WeatherFieldReader {
public:
    // Numbers beyond this magnitude are refused: no reading of the weather comes near it, and
    // every later conversion to a whole number stays in range.
    static constexpr double kMaxMagnitude = 1.0e6;

    // The text every decoding failure starts with.
    static QString formatText();

    WeatherFieldReader(const QJsonObject& object, QString path, std::optional<QString>& failure)
        : object_(object), path_(std::move(path)), failure_(failure) {}

    double number(const char* key);
    QString text(const char* key);
    bool boolean(const char* key);
    QJsonObject object(const char* key);
    QJsonArray array(const char* key);
    // Element `index` of `array` (the field `key`): none for a null, which stands for a value
    // the service does not have; a failure for anything but a number up to `maxMagnitude`.
    std::optional<double> element(const QJsonArray& array, qsizetype index, const char* key,
                                  double maxMagnitude = kMaxMagnitude);
    void fail(const QString& key, const char* what);

private:
    QJsonValue field(const char* key);

    const QJsonObject& object_;
    QString path_;
    std::optional<QString>& failure_;
};

}  // namespace varomint
