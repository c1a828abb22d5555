#pragma once

#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include <QList>
#include <QString>

#include <chrono>

namespace varomint {

// The menus of one process: each top-level menu's title and the commands under it.
struct MenuBarSnapshot {
    struct Menu {
        QString title;
        QList<MenuBarItem> items;
        bool operator==(const Menu&) const = default;
    };

    qint32 pid = 0;
    std::chrono::nanoseconds timestamp{};  // uptime of the read
    QList<Menu> topLevelMenus;

    bool operator==(const MenuBarSnapshot&) const = default;
};

}  // namespace varomint
