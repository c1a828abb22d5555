#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/AsyncStream.h"
#include "VaroMint_Pro/settings/KeyChange.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace varomint {

// The typed settings store over one defaults domain. Reads never fail: a missing or
// undecodable entry reads as the key's default. A key's default is registered in the domain
// on the key's first use through this store. Notifications come as the domain gives them:
// after every write, unfiltered, on the writing thread. Thread-safe.
class Defaults {
public:
    struct Options {
        bool initial = false;  // deliver the current state once, at once
    };
    // A bare event of a change stream: some key of its list was written.
    struct Changed {
        bool operator==(const Changed&) const = default;
    };

    explicit Defaults(platform::DefaultsDomain& domain);
    Defaults(const Defaults&) = delete;
    Defaults& operator=(const Defaults&) = delete;

    // The store over the standard domain of the current platform; it follows platform swaps.
    static Defaults& standard();

    platform::DefaultsDomain& domain() const { return domain_; }

    // A stored entry that does not read as the key's type reads as the default and is said once
    // in the debug log, with the key.
    template <StoredValue T>
    T get(const SettingsKey<T>& key) const {
        ensureRegistered(key);
        const platform::Value stored = domain_.object(key.name());
        if (stored.isValid()) {
            if (std::optional<T> value = StoredForm<T>::decode(stored)) return std::move(*value);
            reportUnreadable(key, stored);
        }
        return key.defaultValue();
    }

    // An empty optional removes the entry. A value without a stored form (a record JSON cannot
    // hold) is refused: the entry keeps its value, and the failure goes to the debug log too, so
    // a caller that has nothing to add may leave the result unread.
    template <StoredValue T>
    platform::Result<void> set(const SettingsKey<T>& key, const std::type_identity_t<T>& value) const {
        ensureRegistered(key);
        platform::Result<platform::Value> stored = tryEncodeStored<T>(value);
        if (!stored) return refuseWrite(key, stored.error());
        // A value the settings file cannot hold would make every later save of the domain fail.
        if (platform::Result<void> writable = checkWritable(*stored); !writable) return refuseWrite(key, writable.error());
        domain_.set(key.name(), std::move(*stored));
        return {};
    }

    // Calls `callback` after every write of the key's entry (and once at once with `initial`),
    // until the returned observation is cancelled or destroyed.
    template <StoredValue T>
    using Observer = std::function<void(const KeyChange<T>&)>;

    template <StoredValue T>
    platform::Subscription observe(const SettingsKey<T>& key, Options options,
                                   std::type_identity_t<Observer<T>> callback) const {
        ensureRegistered(key);
        return domain_.observe(
            key.name(), {.initial = options.initial, .oldValue = true, .newValue = true},
            [fallback = key.defaultValue(), callback = std::move(callback)](
                const platform::DefaultsDomain::Change& change) {
                callback(KeyChange<T>{decodeOr(change.oldValue, fallback),
                                      decodeOr(change.newValue, fallback), change.initial});
            });
    }

    // The key's value after every write of its entry, as a read would return it; with
    // `initial`, the current value first. Ending the stream ends its observation.
    template <StoredValue T>
    platform::AsyncStream<T> values(const SettingsKey<T>& key, Options options) const {
        auto [stream, producer] = platform::AsyncStream<T>::make();
        platform::Subscription observation =
            observe(key, options, [producer](const KeyChange<T>& change) { producer.push(change.newValue); });
        producer.onTerminate([observation = std::move(observation)]() mutable { observation.cancel(); });
        return std::move(stream);
    }

    // One event per write of any key in `keys`; with `initial`, exactly one event first,
    // whatever the number of keys. Ending the stream ends its observations.
    platform::AsyncStream<Changed> changes(const SettingsKeyList& keys, Options options) const;

    // Registers the key's default now; every operation above does so on first use.
    void ensureRegistered(const AnySettingsKey& key) const {
        if (key.registeredIn_.load(std::memory_order_acquire) != generation_) registerDefault(key);
    }

private:
    template <StoredValue T>
    static T decodeOr(const platform::Value& stored, const T& fallback) {
        if (stored.isValid())
            if (std::optional<T> value = StoredForm<T>::decode(stored)) return std::move(*value);
        return fallback;
    }

    void registerDefault(const AnySettingsKey& key) const;
    [[nodiscard]] static platform::Result<void> checkWritable(const platform::Value& stored);
    [[nodiscard]] static platform::Result<void> refuseWrite(const AnySettingsKey& key, const platform::Error& error);
    static void reportUnreadable(const AnySettingsKey& key, const platform::Value& stored);

    platform::DefaultsDomain& domain_;
    // Unique per store, so a key's cached mark never matches a store it was not registered in.
    const std::uint64_t generation_;
    mutable std::mutex mutex_;
    mutable QSet<QString> registered_;
};

}  // namespace varomint
