#include "Platform/sim/SimBundles.h"

#include "Platform/bundle/RealBundles.h"

#include <QDir>

namespace platform::sim {

SimBundles::SimBundles(Bundle mainBundle) : main_(std::move(mainBundle)) {}

Bundle SimBundles::mainBundle() const {
    std::lock_guard lock(mutex_);
    return main_;
}

std::optional<Bundle> SimBundles::bundleAt(const QString& path) const {
    const QString clean = QDir::cleanPath(path);
    {
        std::lock_guard lock(mutex_);
        if (const auto it = bundles_.constFind(clean); it != bundles_.constEnd()) return *it;
    }
    return RealBundles::bundleOnDisk(clean);
}

void SimBundles::setMainBundle(Bundle bundle) {
    std::lock_guard lock(mutex_);
    main_ = std::move(bundle);
}

void SimBundles::addBundle(const Bundle& bundle) {
    std::lock_guard lock(mutex_);
    bundles_.insert(QDir::cleanPath(bundle.bundlePath()), bundle);
}

}  // namespace platform::sim
