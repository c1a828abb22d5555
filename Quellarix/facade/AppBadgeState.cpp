#include "Quellarix/facade/AppBadgeState.h"

#include "Quellarix/dock/DockBadgeStore.h"

namespace quellarix {

AppBadgeState::AppBadgeState(std::optional<QString> bundleIdentifier, std::optional<QUrl> bundleURL,
                             AppBadgeLookup lookup, std::shared_ptr<const DockBadgeStore> badgeStore)
    : bundleIdentifier_(std::move(bundleIdentifier)),
      bundleURL_(std::move(bundleURL)),
      lookup_(std::move(lookup)),
      badgeStore_(std::move(badgeStore)) {}

std::optional<QString> AppBadgeState::badgeLabel() const {
    if (lookup_.kind == AppBadgeLookup::Kind::bundleIdentifier) return badgeStore_->badgeForBundleIdentifier(lookup_.value);
    return badgeStore_->badgeForBundleURL(QUrl::fromLocalFile(lookup_.value));
}

bool AppBadgeState::hasBadge() const { return badgeLabel().has_value(); }

std::optional<qint64> AppBadgeState::badgeCount() const {
    const auto label = badgeLabel();
    return label ? DockBadgeStore::badgeCount(*label) : std::nullopt;
}

void AppBadgeState::bumpBadgeVersion() {
    ++badgeVersion_;
    emit badgeVersionChanged(badgeVersion_);
}

}  // namespace quellarix
