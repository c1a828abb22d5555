#pragma once

#include <QObject>

#include <memory>

namespace corvalle {

class SettingsNewBadgeRegistry;

// The registry the new-setting dots consult: the open settings view publishes its own here and
// takes it back when it goes. One slot per program (the application owns it); the dots and the
// root views are handed it. [main]
class SettingsNewBadgeSlot : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::shared_ptr<SettingsNewBadgeRegistry>& current() const { return current_; }
    void setCurrent(std::shared_ptr<SettingsNewBadgeRegistry> registry);

    // Whether the current registry shows `id` as new.
    bool isNew(const QString& id) const;
    // Reports a sighting to the current registry, if there is one.
    void markSeen(const QString& id) const;

signals:
    // The registry changed, or the ids it holds as new did.
    void changed();

private:
    std::shared_ptr<SettingsNewBadgeRegistry> current_;
    QMetaObject::Connection watch_;
};

}  // namespace corvalle
