#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>

namespace corvalle {

// One sidebar entry of the settings window: a page, or a command when it has an action.
// Equality and the hash cover the id, title, icon and danger flag only.
struct SettingsTab {
    // The page number: the selected-tab value and the key of new-setting groups.
    int id = 0;
    QString title;
    // A symbol name.
    QString icon;
    // Present: the icon is drawn as a coloured tile.
    std::optional<QColor> color;
    // Red text and icon; its command needs a second, confirming click.
    bool isDanger = false;
    // The title of the sidebar group the tab belongs to.
    std::optional<QString> group;
    // Present: choosing the tab runs it instead of selecting a page.
    std::function<void()> action;

    friend bool operator==(const SettingsTab& a, const SettingsTab& b) {
        return a.id == b.id && a.title == b.title && a.icon == b.icon && a.isDanger == b.isDanger;
    }
};

inline size_t qHash(const SettingsTab& tab, size_t seed = 0) {
    return qHashMulti(seed, tab.id, tab.title, tab.icon, tab.isDanger);
}

}  // namespace corvalle
