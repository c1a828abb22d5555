#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QSet>
#include <QString>

namespace varomint::dockSettingsLog {

// "app(key)", "group(id:…,name:…,keys:[a,b])" (direct app members' keys, sorted), else the
// localized kind and the item id: "Folder(folder:/x)".
QString describeItem(const DockItem& item);
// The descriptions joined by " | ".
QString describeItems(const QList<DockItem>& items);
// Sorted, each quoted: ["a", "b"].
QString describeKeys(const QSet<QString>& keys);
// One "[DockSettings] <event> - <message>" debug log line.
void logEdit(const QString& event, const QString& message);

}  // namespace varomint::dockSettingsLog
