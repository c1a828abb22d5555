#pragma once

#include "Platform/defaults/UserDefaults.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {

template <typename... Args>
class Subscribers;

// The domain every backend shares: persistent values over registered ones, and per-key
// observers told of every write on the writing thread, outside the lock. Kept in memory; a
// backend that stores the domain overrides persistentChanged() and synchronize().
// Registering defaults notifies nobody: it is not a write.
class InMemoryDefaultsDomain : public DefaultsDomain {
public:
    explicit InMemoryDefaultsDomain(QString name);
    ~InMemoryDefaultsDomain() override;
    InMemoryDefaultsDomain(const InMemoryDefaultsDomain&) = delete;
    InMemoryDefaultsDomain& operator=(const InMemoryDefaultsDomain&) = delete;

    QString name() const override { return name_; }
    Value object(const QString& key) const override;
    void set(const QString& key, const Value& value) override;
    void registerDefaults(const ValueMap& values) override;
    Value registeredValue(const QString& key) const override;
    ValueMap persistentDomain() const override;
    void setPersistentDomain(const ValueMap& values) override;
    Subscription observe(const QString& key, ObserveOptions options, Observer observer) override;
    bool synchronize() override { return true; }

protected:
    // Replaces the persistent values without telling anyone (loading from storage).
    void loadPersistent(const ValueMap& values);
    // Called after each change of the persistent values, outside the lock, possibly from
    // several threads at once; a larger generation is a later state.
    virtual void persistentChanged(std::uint64_t generation, const ValueMap& persistent);

private:
    using KeySubscribers = Subscribers<DefaultsDomain::Change>;

    Value objectLocked(const QString& key) const;
    std::shared_ptr<KeySubscribers> subscribersLocked(const QString& key) const;

    const QString name_;
    mutable std::mutex mutex_;
    ValueMap persistent_;
    ValueMap registered_;
    std::uint64_t generation_ = 0;
    QHash<QString, std::shared_ptr<KeySubscribers>> observers_;
};

}  // namespace platform
