#include "VaroMint_Pro/settingspages/dock/DockSettingsLog.h"

#include "VaroMint_Pro/core/DebugLog.h"

#include <QStringList>

#include <algorithm>

namespace varomint::dockSettingsLog {

namespace {

QStringList sorted(const QSet<QString>& keys) {
    QStringList list(keys.cbegin(), keys.cend());
    std::ranges::sort(list);
    return list;
}

}  // namespace

QString describeItem(const DockItem& item) {
    if (const auto* group = item.as<DockItem::AppGroup>()) {
        QSet<QString> keys;
        for (const DockItem& member : group->items)
            if (const std::optional<QString> key = member.appKey()) keys.insert(*key);
        return QStringLiteral("group(id:%1,name:%2,keys:[%3])")
            .arg(item.id(), item.displayName(), sorted(keys).join(QLatin1Char(',')));
    }
    if (const std::optional<QString> key = item.appKey()) return QStringLiteral("app(%1)").arg(*key);
    return QStringLiteral("%1(%2)").arg(item.typeDisplayName(), item.id());
}

QString describeItems(const QList<DockItem>& items) {
    QStringList descriptions;
    descriptions.reserve(items.size());
    for (const DockItem& item : items) descriptions.push_back(describeItem(item));
    return descriptions.join(QStringLiteral(" | "));
}

QString describeKeys(const QSet<QString>& keys) {
    QStringList quoted;
    for (const QString& key : sorted(keys)) quoted.push_back(QLatin1Char('"') + key + QLatin1Char('"'));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void logEdit(const QString& event, const QString& message) {
    debugLog(QString(QStringLiteral("[DockSettings] ") + event), message);
}

}  // namespace varomint::dockSettingsLog
