#pragma once

#include <QString>

class QWidget;

namespace corvalle {

// The marks the settings shell finds rows by: the target of a settings-search result, and the
// new-setting badge, both under a row id. [main]
namespace settings_search {

void markSearchTarget(QWidget& row, const QString& id);
void markNewBadge(QWidget& row, const QString& id);
// The ids a row carries; empty when it carries none.
QString searchTargetId(const QWidget& row);
QString newBadgeId(const QWidget& row);

}  // namespace settings_search

}  // namespace corvalle
