#pragma once

#include "Quellarix/facade/AppBadgeLookup.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace quellarix {

class DockBadgeStore;

// The Dock badge of an application known only by bundle identifier or bundle location (a
// pinned item that is not running). Answers from the badge store on each read; the facade
// bumps the version when the label under `lookup` may have changed. Main thread.
class AppBadgeState : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint64 badgeVersion READ badgeVersion NOTIFY badgeVersionChanged)

public:
    AppBadgeState(std::optional<QString> bundleIdentifier, std::optional<QUrl> bundleURL, AppBadgeLookup lookup,
                  std::shared_ptr<const DockBadgeStore> badgeStore);

    const std::optional<QString>& bundleIdentifier() const { return bundleIdentifier_; }
    // The standardized location, when made from one.
    const std::optional<QUrl>& bundleURL() const { return bundleURL_; }
    const AppBadgeLookup& lookup() const { return lookup_; }
    quint64 badgeVersion() const { return badgeVersion_; }

    std::optional<QString> badgeLabel() const;
    bool hasBadge() const;
    // None without a label or when the label is not a number.
    std::optional<qint64> badgeCount() const;

    void bumpBadgeVersion();

signals:
    void badgeVersionChanged(quint64 version);

private:
    const std::optional<QString> bundleIdentifier_;
    const std::optional<QUrl> bundleURL_;
    const AppBadgeLookup lookup_;
    const std::shared_ptr<const DockBadgeStore> badgeStore_;
    quint64 badgeVersion_ = 0;
};

}  // namespace quellarix
