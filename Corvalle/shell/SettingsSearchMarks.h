#pragma once

#include <QSet>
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
// The search-target ids of `root` and of everything inside it.
QSet<QString> searchTargetIds(const QWidget& root);
// A folded container holds back the new-setting dots inside `content`; a dot asks whether any
// container around it does.
void markNewBadgesSuppressed(QWidget& content, bool suppressed);
bool isNewBadgeSuppressed(const QWidget& row);

}  // namespace settings_search

}  // namespace corvalle
