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

// The dock's desk with those menus and the short menu bars of Terminal and TextEdit.
inline platform::sim::Scenario deskWithMenus() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject desk = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray apps = desk.value(QStringLiteral("applications")).toArray();
    for (QJsonValueRef entry : apps) {
        QJsonObject app = entry.toObject();
        const int pid = app.value(QStringLiteral("pid")).toInt();
        if (pid == kSafari) app.insert(QStringLiteral("menus"), safariMenus());
        if (pid == kTerminal) app.insert(QStringLiteral("menus"), QJsonArray{QJsonObject{{"title", "Apple"}}});
        if (pid == kTextEdit)
            app.insert(QStringLiteral("menus"), QJsonArray{QJsonObject{{"title", "Apple"}}, QJsonObject{{"title", "Format"}}});
        entry = app;
    }
    desk.insert(QStringLiteral("applications"), apps);
    auto scenario = platform::sim::Scenario::parse(QJsonDocument(desk).toJson());
    EXPECT_TRUE(scenario) << scenario.error().toStdString();
    return scenario.value_or(platform::sim::Scenario{});
}

}  // namespace menubar_test
