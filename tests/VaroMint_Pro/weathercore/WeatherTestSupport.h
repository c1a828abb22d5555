#pragma once

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace weathertest {

// A valid answer: current conditions, and the given days and hours.
inline QJsonObject currentJson() {
    return QJsonObject{{"temperature", 21.5}, {"feelsLike", 20.0}, {"conditionCode", "partlyCloudy"},
                       {"humidity", 44.5},    {"windSpeed", 3.2},  {"uvIndex", 4.0},
                       {"isDay", true},       {"high", 24.0},      {"low", 12.0}};
}

inline QJsonObject dayJson(const QString& date, const QString& code = QStringLiteral("rain")) {
    return QJsonObject{{"date", date}, {"conditionCode", code}, {"high", 10.0}, {"low", 2.0}};
}

inline QJsonObject hourJson(const QString& date, double temperature = 5.0, const QString& code = QStringLiteral("snow"),
                            bool isDay = true) {
    return QJsonObject{{"date", date}, {"temperature", temperature}, {"conditionCode", code}, {"isDay", isDay}};
}

inline QByteArray answerJson(const QJsonObject& current = currentJson(), const QJsonArray& daily = {},
                             const QJsonArray& hourly = {}) {
    return QJsonDocument(QJsonObject{{"current", current}, {"daily", daily}, {"hourly", hourly}}).toJson();
}

// The debug log switched on for a test; lines() are those written since it started, each
// "tag - message" without its time stamp.
class LogCapture {
public:
    explicit LogCapture(platform::test::SimScope& sim) : sim_(sim) {
        sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), true);
        log_ = std::make_unique<varomint::DebugLog>(sim.platform());
        log_->install();
        varomint::startDebugModeObservation(*log_);
        log_->beginSession();
        skip_ = allLines().size();
    }

    QStringList lines() {
        QStringList out;
        for (const QString& line : allLines().mid(skip_)) {
            const qsizetype tag = line.indexOf(QStringLiteral("] ["));
            if (tag >= 0) out << line.mid(tag + 2);
        }
        return out;
    }

private:
    QStringList allLines() {
        log_->flushAndSync();
        QFile file(sim_.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    platform::test::SimScope& sim_;
    std::unique_ptr<varomint::DebugLog> log_;
    qsizetype skip_ = 0;
};

}  // namespace weathertest
