#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace varomint {

class Defaults;

// The applications whose windows lead the switcher, in the user's order, stored as bundle
// identifiers in "windowSwitcherPinnedBundleIds". The editor never adds an empty identifier or
// one listed already.
class PinnedSwitcherApps {
public:
    explicit PinnedSwitcherApps(const Defaults& defaults) : defaults_(defaults) {}

    QList<QString> bundleIds() const;
    // New identifiers go after the stored ones, in the order given; empty ones, listed ones and
    // repeats are skipped. Nothing is written when none is new.
    void append(const QList<QString>& identifiers) const;
    void clear() const;
    void remove(const QSet<qsizetype>& offsets) const;
    // The rows in their new order, after a drag.
    void reorder(const QList<QString>& rows) const;

private:
    const Defaults& defaults_;
};

}  // namespace varomint
