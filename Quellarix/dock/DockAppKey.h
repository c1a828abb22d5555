#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <functional>

namespace quellarix {

// One identity under which an application and its Dock item are matched.
struct DockAppKey {
    enum class Kind { bundleIdentifier, bundlePath, localizedName };

    Kind kind = Kind::bundleIdentifier;
    QString value;

    bool operator==(const DockAppKey&) const = default;
};

inline std::size_t qHash(const DockAppKey& key, std::size_t seed = 0) noexcept {
    return qHashMulti(seed, static_cast<int>(key.kind), key.value);
}

}  // namespace quellarix

template <>
struct std::hash<quellarix::DockAppKey> {
    std::size_t operator()(const quellarix::DockAppKey& key) const noexcept { return quellarix::qHash(key); }
};
