#pragma once

#include <QString>

#include <optional>

namespace corvalle {

// One sub-tab of an in-page tab bar: the selection value, its label and an optional symbol.
struct SettingsTabBarItem {
    int id = 0;
    QString title;
    std::optional<QString> icon;

    bool operator==(const SettingsTabBarItem&) const = default;
};

}  // namespace corvalle
