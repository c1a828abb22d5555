#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// Whether an application is left out of every preview surface by "previewExcludedApps"; an
// application or window without a bundle identifier is never excluded.
bool isExcludedFromPreviews(const std::optional<QString>& bundleIdentifier, const QSet<QString>& excludedApps);

}  // namespace varomint
