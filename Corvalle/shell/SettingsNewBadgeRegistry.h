#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace corvalle {

// The new-setting marks of one opening of the settings window: which ids are still new, which
// belong to which tab, and which sightings were already reported. It persists nothing: every
// first sighting goes to `onSeen`, whose owner stores it. [main]
class SettingsNewBadgeRegistry : public QObject {
    Q_OBJECT

public:
    // Every item given counts as new.
    SettingsNewBadgeRegistry(const QList<SettingsSearchItem>& newItems, std::function<void(const QString&)> onSeen);

    bool isNew(const QString& id) const { return newItemIDs_.contains(id); }
    bool hasNewItems(int tab) const;
    const QSet<QString>& newItemIDs() const { return newItemIDs_; }
    const QSet<QString>& seenItemIDsThisSession() const { return seen_; }
    const QHash<int, QSet<QString>>& newItemsByTab() const { return byTab_; }

    // A row was seen: reported once per id; its dot stays for the rest of the visit.
    void markSeen(const QString& id);
    // The user left the tab: its dots go, and its ids not reported yet are reported now.
    void markTabSeen(int tab);
    // Every new id is seen and every tab left ("mark all as seen").
    void markAllSeen();

signals:
    void newItemIDsChanged();

private:
    QSet<QString> newItemIDs_;
    QHash<int, QSet<QString>> byTab_;
    QSet<QString> seen_;
    std::function<void(const QString&)> onSeen_;
};

}  // namespace corvalle
