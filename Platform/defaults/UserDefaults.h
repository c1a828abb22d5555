#pragma once

#include "Platform/defaults/DefaultsLoadFailure.h"

#include "Platform/core/Subscription.h"
#include "Platform/core/Value.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// One defaults domain: persistent values over volatile registered defaults. Thread-safe.
class DefaultsDomain {
public:
    struct Change {
        QString key;
        Value oldValue;  // filled when asked for
        Value newValue;  // the value object() now returns
        bool initial = false;
    };
    struct ObserveOptions {
        bool initial = false;
        bool oldValue = false;
        bool newValue = true;
    };
    using Observer = std::function<void(const Change&)>;

    virtual ~DefaultsDomain() = default;
    virtual QString name() const = 0;
    // The persistent value, else the registered one, else absent.
    virtual Value object(const QString& key) const = 0;
    // An absent value removes the entry. Every write notifies, equal values included.
    virtual void set(const QString& key, const Value& value) = 0;
    void remove(const QString& key) { set(key, Value()); }
    // Volatile: registered values never reach the file.
    virtual void registerDefaults(const ValueMap& values) = 0;
    virtual Value registeredValue(const QString& key) const = 0;
    virtual ValueMap persistentDomain() const = 0;
    // Replaces every persistent entry; observers of each changed key are told.
    virtual void setPersistentDomain(const ValueMap& values) = 0;
    // `observer` runs synchronously on the writing thread after each write of `key`, outside
    // any lock; with `initial` it also runs once inside observe().
    virtual Subscription observe(const QString& key, ObserveOptions options, Observer observer) = 0;
    // Writes pending changes to the backing store now; false when that failed.
    virtual bool synchronize() = 0;
    // Set when the backing store existed but could not be read.
    virtual std::optional<DefaultsLoadFailure> loadFailure() const { return std::nullopt; }
};

class UserDefaults {
public:
    virtual ~UserDefaults() = default;
    // The application's own domain.
    virtual DefaultsDomain& standard() = 0;
    // Another named domain ("com.apple.dock", ...), created on first use.
    virtual DefaultsDomain& domain(const QString& name) = 0;
    // Writes every domain's pending changes (quit and signal paths).
    virtual void synchronizeAll() = 0;
    // Calls `observer` with the text of the first failed save of each streak of a domain's
    // failures (a full disk, say), on the thread that saved, until the subscription goes.
    // Defaults that keep nothing never fail.
    using SaveFailureObserver = std::function<void(const QString& text)>;
    virtual Subscription observeSaveFailures(SaveFailureObserver observer) {
        (void)observer;
        return {};
    }
};

}  // namespace platform
