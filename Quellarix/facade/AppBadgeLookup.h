#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <functional>

namespace quellarix {

// The key of an application's Dock badge when it is known only by identity. The kind takes part
// in equality and hashing, so an identifier and a path with the same text are different keys.
struct AppBadgeLookup {
    enum class Kind { bundleIdentifier, bundlePath };

    Kind kind = Kind::bundleIdentifier;
    QString value;

    static AppBadgeLookup bundleIdentifier(QString identifier) { return {Kind::bundleIdentifier, std::move(identifier)}; }
    // `path` is the path of a standardized file URL of an application bundle.
    static AppBadgeLookup bundlePath(QString path) { return {Kind::bundlePath, std::move(path)}; }

    // "bundleIdentifier=<value>" or "bundlePath=<value>", as log details write it.
    QString description() const {
        return (kind == Kind::bundleIdentifier ? QStringLiteral("bundleIdentifier=") : QStringLiteral("bundlePath=")) +
               value;
    }

    bool operator==(const AppBadgeLookup&) const = default;
};

inline std::size_t qHash(const AppBadgeLookup& lookup, std::size_t seed = 0) noexcept {
    return qHashMulti(seed, static_cast<int>(lookup.kind), lookup.value);
}

}  // namespace quellarix

template <>
struct std::hash<quellarix::AppBadgeLookup> {
    std::size_t operator()(const quellarix::AppBadgeLookup& lookup) const noexcept { return quellarix::qHash(lookup); }
};
