#pragma once

#include "Platform/bundle/Bundles.h"

#include <QHash>

#include <mutex>

namespace platform::sim {

// Bundles of the simulated desktop: a main bundle the test can replace, bundles added by path,
// and for any other path what the disk holds there.
class SimBundles : public Bundles {
public:
    explicit SimBundles(Bundle mainBundle);

    Bundle mainBundle() const override;
    std::optional<Bundle> bundleAt(const QString& path) const override;

    void setMainBundle(Bundle bundle);
    void addBundle(const Bundle& bundle);

private:
    mutable std::mutex mutex_;
    Bundle main_;
    QHash<QString, Bundle> bundles_;
};

}  // namespace platform::sim
