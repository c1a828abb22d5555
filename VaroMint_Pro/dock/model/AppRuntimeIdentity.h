#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace varomint {

// How the dock names a running application: its key (bundle identifier, else display name) and
// the display name of its bundle.
class AppRuntimeIdentity {
public:
    AppRuntimeIdentity() = delete;

    // The bundle identifier when not empty, else the display name; none without either.
    static std::optional<QString> appKey(const platform::RunningApplication& application);
    // The bundle's display name, else the localized name, sanitized.
    static QString runningAppDisplayName(const platform::RunningApplication& application);
    // "CFBundleDisplayName", else "CFBundleName", else the bundle's file name without its
    // extension; sanitized. None when all are empty.
    static std::optional<QString> bundleDisplayName(const QUrl& bundleURL);
    // The text without invisible and format characters and without surrounding white space.
    static QString sanitizedName(const QString& text);
    // The key the preview filters compare: the bundle identifier when not empty, else the
    // bundle's display name, else the sanitized localized name ("" without one).
    static QString filterKey(const platform::RunningApplication& application);
};

}  // namespace varomint
