#pragma once

#include "VaroMint_Pro/dock/icons/GroupBadgeSnapshot.h"
#include "VaroMint_Pro/dock/icons/ReaderWriteBack.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace quellarix {
class AppBadgeState;
class Quellarix;
}  // namespace quellarix

namespace varomint {

// Keeps an app group's summed badge in step with its members' Dock badges. [main]
class AppGroupBadgeReader : public QObject {
    Q_OBJECT

public:
    // Writes the first snapshot at once.
    AppGroupBadgeReader(quellarix::Quellarix& facade, QStringList bundleIdentifiers, bool enableNotificationBadges,
                        ReaderWriteBack<GroupBadgeSnapshot>::Sink snapshot, QObject* parent = nullptr);

    // Each member once, empty identifiers skipped.
    static GroupBadgeSnapshot makeSnapshot(quellarix::Quellarix& facade, const QStringList& bundleIdentifiers,
                                           bool enableNotificationBadges);

private:
    void refresh();

    quellarix::Quellarix& facade_;
    const QStringList bundleIdentifiers_;
    const bool enableNotificationBadges_;
    ReaderWriteBack<GroupBadgeSnapshot> writeBack_;
    QList<std::shared_ptr<quellarix::AppBadgeState>> followed_;
};

}  // namespace varomint
