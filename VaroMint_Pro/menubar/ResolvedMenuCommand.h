#pragma once

#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include <QString>
#include <QUuid>

namespace varomint {

// A command found in a snapshot: the item and the title of the top-level menu it lies under.
// The id is new with every look-up; it only tells rows apart.
struct ResolvedMenuCommand {
    QUuid id;
    MenuBarItem item;
    QString menuTitle;

    bool operator==(const ResolvedMenuCommand&) const = default;
};

}  // namespace varomint
