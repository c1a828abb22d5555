#pragma once

#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace varomint {

// The item under the pointer on one dock surface, for its status row. Leaving a tile clears the
// row only after a short grace, so that moving to the next tile changes the name without
// blanking in between. Main thread; the delay is on the platform's continuous clock.
class DockHoverStatusState : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kClearDelay{70};

    using QObject::QObject;
    ~DockHoverStatusState() override;

    const std::optional<QString>& itemName() const { return itemName_; }
    const std::optional<QString>& itemID() const { return itemID_; }
    bool hasPendingClear() const { return clearTask_.isValid(); }

    // The pointer is on the item: shows it, ending any pending clear.
    void show(const QString& itemID, const QString& itemName);
    // The pointer left the item: hides it if it is the one shown, now or after the grace.
    void clear(const QString& itemID, bool atOnce);

signals:
    void itemNameChanged();
    void itemIDChanged();

private:
    void cancelClear();
    void setItemID(std::optional<QString> id);
    void setItemName(std::optional<QString> name);

    std::optional<QString> itemName_;
    std::optional<QString> itemID_;
    platform::WorkItem clearTask_;
};

}  // namespace varomint
