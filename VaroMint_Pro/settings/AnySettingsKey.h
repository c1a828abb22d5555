#pragma once

#include "Platform/core/Value.h"

#include <QHashFunctions>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace varomint {

class Defaults;

// What every typed settings key shares: the entry's name and the suite that stores it. Keys
// are equal when name and suite are; a key list of mixed value types holds these.
class AnySettingsKey {
public:
    // The empty suite name stands for the process's standard user defaults.
    AnySettingsKey(QString name, QString suite) : name_(std::move(name)), suite_(std::move(suite)) {}
    AnySettingsKey(const AnySettingsKey&) = delete;
    AnySettingsKey& operator=(const AnySettingsKey&) = delete;

    const QString& name() const { return name_; }
    const QString& suite() const { return suite_; }

    bool operator==(const AnySettingsKey& other) const {
        return name_ == other.name_ && suite_ == other.suite_;
    }

    // The default's stored form, absent when nothing is to be registered.
    virtual platform::Value registrationValue() const = 0;

protected:
    // Keys are destroyed as their own type; virtual all the same, as the friend Defaults reaches it.
    virtual ~AnySettingsKey() = default;

private:
    friend class Defaults;
    const QString name_;
    const QString suite_;
    // The generation of the Defaults that last saw this key registered: a cheap first check
    // on every read, confirmed by that Defaults' own bookkeeping when it differs.
    mutable std::atomic<std::uint64_t> registeredIn_{0};
    // The platform on which a stored value of another type was last reported, so a read that
    // falls back to the default says so once per platform, not on every read.
    mutable std::atomic<std::uint64_t> unreadableReportedOn_{0};
};

// Keys of mixed value types, e.g. the keys a snapshot of several settings is built from.
using SettingsKeyList = std::vector<std::reference_wrapper<const AnySettingsKey>>;

inline size_t qHash(const AnySettingsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name(), key.suite());
}

}  // namespace varomint

template <>
struct std::hash<varomint::AnySettingsKey> {
    size_t operator()(const varomint::AnySettingsKey& key) const noexcept { return qHash(key); }
};
