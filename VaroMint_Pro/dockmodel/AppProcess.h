#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/AppIcon.h"

#include <QHashFunctions>
#include <QString>

namespace varomint {

// An application of the system Dock's preferences, with its process when one is running.
// Equal and hashed by `id` alone: the bundle identifier, or the name when there is none.
struct AppProcess {
    QString id;
    platform::RunningApplicationRef runningApplication;  // null when no process is known
    AppIcon icon;
    QString bundleIdentifier;  // may be empty
    QString name;

    friend bool operator==(const AppProcess& a, const AppProcess& b) { return a.id == b.id; }
};

inline size_t qHash(const AppProcess& value, size_t seed = 0) { return qHash(value.id, seed); }

}  // namespace varomint
