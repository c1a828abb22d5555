#pragma once

#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The line above a group's fan-out: the group's name, and the member under the pointer or,
// without one, the member whose application is active.
struct AppGroupHoverTitle {
    QString groupName;
    QList<DockItem> items;

    // The hovered member when the id names one of `items`, else `focusedMember`.
    std::optional<DockItem> shownMember(const std::optional<QString>& hoveredID,
                                        const std::optional<DockItem>& focusedMember) const;
    DockHoverStatusLabel::Content content(const std::optional<DockItem>& shown, QList<QColor> valueColors = {}) const;
};

}  // namespace varomint
