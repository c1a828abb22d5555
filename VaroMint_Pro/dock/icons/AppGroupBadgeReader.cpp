#include "VaroMint_Pro/dock/icons/AppGroupBadgeReader.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppBadgeState.h"

#include <QSet>

namespace varomint {

namespace {

QList<std::shared_ptr<quellarix::AppBadgeState>> memberBadges(quellarix::Quellarix& facade,
                                                              const QStringList& bundleIdentifiers) {
    QList<std::shared_ptr<quellarix::AppBadgeState>> badges;
    QSet<QString> seen;
    for (const QString& identifier : bundleIdentifiers) {
        if (identifier.isEmpty() || seen.contains(identifier)) continue;
        seen.insert(identifier);
        badges.append(facade.appBadgeState(identifier));
    }
    return badges;
}

GroupBadgeSnapshot sum(const QList<std::shared_ptr<quellarix::AppBadgeState>>& badges) {
    GroupBadgeSnapshot snapshot;
    qint64 total = 0;
    for (const auto& badge : badges) {
        if (!badge || !badge->hasBadge()) continue;
        snapshot.hasBadge = true;
        if (const std::optional<qint64> count = badge->badgeCount(); count && *count > 0) total += *count;
    }
    if (total > 0) snapshot.notificationCount = total;
    return snapshot;
}

}  // namespace

AppGroupBadgeReader::AppGroupBadgeReader(quellarix::Quellarix& facade, QStringList bundleIdentifiers,
                                         bool enableNotificationBadges,
                                         ReaderWriteBack<GroupBadgeSnapshot>::Sink snapshot, QObject* parent)
    : QObject(parent),
      facade_(facade),
      bundleIdentifiers_(std::move(bundleIdentifiers)),
      enableNotificationBadges_(enableNotificationBadges),
      writeBack_(std::move(snapshot)) {
    if (enableNotificationBadges_) {
        // A badge state lives as long as the process, so the members' states are followed once.
        followed_ = memberBadges(facade_, bundleIdentifiers_);
        for (const auto& badge : followed_)
            connect(badge.get(), &quellarix::AppBadgeState::badgeVersionChanged, this, &AppGroupBadgeReader::refresh);
    }
    refresh();
}

GroupBadgeSnapshot AppGroupBadgeReader::makeSnapshot(quellarix::Quellarix& facade,
                                                     const QStringList& bundleIdentifiers,
                                                     bool enableNotificationBadges) {
    if (!enableNotificationBadges) return {};
    return sum(memberBadges(facade, bundleIdentifiers));
}

void AppGroupBadgeReader::refresh() { writeBack_.offer(enableNotificationBadges_ ? sum(followed_) : GroupBadgeSnapshot{}); }

}  // namespace varomint
