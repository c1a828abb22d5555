#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QVariant>
#include <QWidget>

namespace corvalle::settings_search {

namespace {
constexpr const char* kSearchTarget = "corvalle.settingsSearchTarget";
constexpr const char* kNewBadge = "corvalle.settingsNewBadge";
constexpr const char* kBadgesSuppressed = "corvalle.settingsNewBadgeSuppressed";
}  // namespace

void markSearchTarget(QWidget& row, const QString& id) { row.setProperty(kSearchTarget, id); }

void markNewBadge(QWidget& row, const QString& id) { row.setProperty(kNewBadge, id); }

QString searchTargetId(const QWidget& row) { return row.property(kSearchTarget).toString(); }

QString newBadgeId(const QWidget& row) { return row.property(kNewBadge).toString(); }

QSet<QString> searchTargetIds(const QWidget& root) {
    QSet<QString> ids;
    if (const QString own = searchTargetId(root); !own.isEmpty()) ids.insert(own);
    for (const QWidget* child : root.findChildren<QWidget*>())
        if (const QString id = searchTargetId(*child); !id.isEmpty()) ids.insert(id);
    return ids;
}

void markNewBadgesSuppressed(QWidget& content, bool suppressed) { content.setProperty(kBadgesSuppressed, suppressed); }

bool isNewBadgeSuppressed(const QWidget& row) {
    for (const QWidget* w = &row; w; w = w->parentWidget())
        if (w->property(kBadgesSuppressed).toBool()) return true;
    return false;
}

}  // namespace corvalle::settings_search
