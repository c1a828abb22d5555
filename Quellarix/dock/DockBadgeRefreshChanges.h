#pragma once

#include <QSet>
#include <QString>

namespace quellarix {

// What a batch badge refresh changed: the process ids whose label changed, the bundle
// identifiers (as the caller passed them, or of refreshed processes) and the standardized
// bundle paths whose identity labels changed.
struct DockBadgeRefreshChanges {
    QSet<qint32> pids;
    QSet<QString> bundleIdentifiers;
    QSet<QString> bundlePaths;

    bool isEmpty() const { return pids.isEmpty() && bundleIdentifiers.isEmpty() && bundlePaths.isEmpty(); }
    bool operator==(const DockBadgeRefreshChanges&) const = default;
};

}  // namespace quellarix
