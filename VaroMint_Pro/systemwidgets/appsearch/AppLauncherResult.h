#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace varomint {

// One installed application found by the application search.
struct AppLauncherResult {
    QString id;  // the bundle path
    QString name;  // the display name without a trailing ".app"
    QString bundlePath;
    std::optional<QString> bundleIdentifier;
    QImage icon;  // rendered at AppSearchService::kIconPointSize

    bool operator==(const AppLauncherResult&) const = default;
};

}  // namespace varomint
