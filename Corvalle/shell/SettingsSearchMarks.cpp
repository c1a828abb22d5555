#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QVariant>
#include <QWidget>

namespace corvalle::settings_search {

namespace {
constexpr const char* kSearchTarget = "corvalle.settingsSearchTarget";
constexpr const char* kNewBadge = "corvalle.settingsNewBadge";
}  // namespace

void markSearchTarget(QWidget& row, const QString& id) { row.setProperty(kSearchTarget, id); }

void markNewBadge(QWidget& row, const QString& id) { row.setProperty(kNewBadge, id); }

QString searchTargetId(const QWidget& row) { return row.property(kSearchTarget).toString(); }

QString newBadgeId(const QWidget& row) { return row.property(kNewBadge).toString(); }

}  // namespace corvalle::settings_search
