#pragma once

#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include <QList>

#include <chrono>

namespace varomint {

// The menus of one process at one time: the top-level menus in menu-bar order without the
// system's first entry, each with its items as children. Never changes once made.
struct MenuBarSnapshot {
    qint32 pid = 0;
    std::chrono::nanoseconds timestamp{};  // uptime when the read finished
    QList<MenuBarItem> topLevelMenus;
    // The read stopped at its item or time budget: menus or items after that point are missing.
    bool isCutShort = false;

    bool operator==(const MenuBarSnapshot&) const = default;
};

}  // namespace varomint
