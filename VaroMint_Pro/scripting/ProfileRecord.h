#pragma once

#include <QJsonObject>

namespace varomint {

class DockProfile;

// A dock profile as script answers show it: "id", "name", "icon", "enabled", "isDefault" and
// "pinnedItemCount" (its top-level pinned items).
QJsonObject profileRecord(const DockProfile& profile);

}  // namespace varomint
