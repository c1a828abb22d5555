#pragma once

#include <QImage>
#include <QString>

namespace varomint {

// The installed application's display name: its "CFBundleDisplayName", else its "CFBundleName",
// else the bundle's file name without ".app"; the identifier itself when none is installed.
QString appDisplayNameForBundleID(const QString& bundleIdentifier);

// The file manager's icon of the installed application, else the generic application icon.
QImage applicationIconForBundleID(const QString& bundleIdentifier);

}  // namespace varomint
