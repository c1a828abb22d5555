#pragma once

#include "Platform/sim/Scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Two displays; Mail in front with its inbox, Safari running with two windows on the current
// desktop space and one on another. No system Dock
// runs (its items would take the pointer at the screen's bottom) and keys may be watched.
inline platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject desk = QJsonDocument::fromJson(file.readAll()).object();
    desk.remove(QStringLiteral("dock"));
    QJsonArray applications;
    for (const QJsonValue value : desk.value(QStringLiteral("applications")).toArray()) {
        QJsonObject app = value.toObject();
        const QString bundle = app.value(QStringLiteral("bundleIdentifier")).toString();
        if (bundle == QStringLiteral("com.apple.dock")) continue;
        if (bundle == QStringLiteral("com.apple.Safari")) {
            QJsonArray windows = app.value(QStringLiteral("windows")).toArray();
            windows.append(QJsonObject{{"id", 1203},
                                       {"title", "Downloads"},
                                       {"frame", QJsonArray{300, 200, 700, 500}},
                                       {"subrole", "AXStandardWindow"},
                                       {"spaces", QJsonArray{1}}});
            app.insert(QStringLiteral("windows"), windows);
        }
        applications.append(app);
    }
    desk.insert(QStringLiteral("applications"), applications);
    QJsonObject permissions = desk.value(QStringLiteral("permissions")).toObject();
    permissions.insert(QStringLiteral("inputMonitoring"), true);
    desk.insert(QStringLiteral("permissions"), permissions);
    auto parsed = platform::sim::Scenario::parse(QJsonDocument(desk).toJson());
    EXPECT_TRUE(parsed.has_value()) << (parsed ? QString() : parsed.error()).toStdString();
    return parsed.value_or(platform::sim::Scenario{});
}

