#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

namespace varomint {

// The open submenus of the command browser, shared by its item rows. [main]
class ExpandedMenuIds : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool contains(const QUuid& id) const { return ids_.contains(id); }
    bool isEmpty() const { return ids_.isEmpty(); }
    // Opens a closed submenu, closes an open one.
    void toggle(const QUuid& id) {
        if (!ids_.remove(id)) ids_.insert(id);
        emit changed();
    }
    void clear() {
        if (ids_.isEmpty()) return;
        ids_.clear();
        emit changed();
    }

signals:
    void changed();

private:
    QSet<QUuid> ids_;
};

}  // namespace varomint
