#pragma once

#include "Platform/sim/Scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace menubar_test {

inline constexpr qint32 kSafari = 523;
inline constexpr qint32 kMail = 412;      // no menu bar at all
inline constexpr qint32 kTerminal = 610;  // only the system's own entry
inline constexpr qint32 kTextEdit = 655;  // the system's entry and one titled menu without items

// Safari's menu bar: the system's entry, then menus that show each rule of reading and pruning.
inline QJsonArray safariMenus() {
    return QJsonDocument::fromJson(R"([
      {"title": "Apple", "items": [{"title": "About This Mac"}]},
      {"title": "Safari", "items": [{"title": "Settings…", "key": ",", "modifiers": 0}]},
      {"title": ""},
      {"title": "File", "items": [
        {"title": "New Window", "key": "n"},
        {"title": "New Private Window", "key": "N", "modifiers": 1},
        {"separator": true},
        {"title": "Close Tab", "key": "w", "mark": "✓"},
        {"title": "Print…", "key": "p", "enabled": false},
        {"title": "", "items": [{"title": "Hidden Below Untitled"}]},
        {"title": "Export", "enabled": false, "items": [{"title": "PDF"}, {"title": "Web Archive", "enabled": false}]}]},
      {"title": "View", "items": [
        {"title": "Reload Page", "key": "r"},
        {"title": "Zoom", "items": [{"title": "Level 2", "items": [{"title": "Level 3", "items": [
          {"title": "Level 4", "items": [{"title": "Level 5"}]}]}]}]}]},
      {"title": "Window"},
      {"title": "Help", "items": [{"separator": true}, {"title": "Nothing", "enabled": false}]},
      {"title": "History", "items": [{"title": "Show All History", "key": "y", "modifiers": 8}]}
    ])").array();
}

// The menus as the scenario keeps them, read through a scenario of one application.
inline platform::Value scenarioMenus(const QJsonArray& menus) {
    const QJsonObject one{{"format", "varomint-sim-scenario/1"},
                          {"displays", QJsonArray{QJsonObject{{"id", 1}, {"bounds", QJsonArray{0, 0, 1440, 900}}}}},
                          {"applications", QJsonArray{QJsonObject{{"pid", 1}, {"menus", menus}}}}};
    auto scenario = platform::sim::Scenario::parse(QJsonDocument(one).toJson());
    EXPECT_TRUE(scenario) << scenario.error().toStdString();
    return scenario && !scenario->applications.isEmpty() ? scenario->applications[0].menus : platform::Value();
}

// `desk` with Safari's menus above and the short menu bars of Terminal and TextEdit.
inline platform::sim::Scenario withMenus(platform::sim::Scenario desk) {
    for (platform::sim::ApplicationState& app : desk.applications) {
        if (app.pid == kSafari) app.menus = scenarioMenus(safariMenus());
        if (app.pid == kTerminal) app.menus = scenarioMenus(QJsonArray{QJsonObject{{"title", "Apple"}}});
        if (app.pid == kTextEdit)
            app.menus = scenarioMenus(QJsonArray{QJsonObject{{"title", "Apple"}}, QJsonObject{{"title", "Format"}}});
    }
    return desk;
}

// The dock's desk with those menus.
inline platform::sim::Scenario deskWithMenus() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario) << scenario.error().toStdString();
    return withMenus(scenario.value_or(platform::sim::Scenario{}));
}

}  // namespace menubar_test
