#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varomint {

// Where the application of a Handoff activity is installed, found by its name in the
// applications folders. The name comes from another device, so a name that could leave those
// folders (one with "/", or one starting with ".") names no bundle.
struct HandoffAppBundle {
    // The applications folders of the computer, the user (under `home`) and the system.
    static QStringList candidateFolders(const QString& home);
    static bool isUsableName(const QString& appName);
    // "<folder>/<name>.app" of the first folder holding it.
    static std::optional<QString> path(const QString& appName, const QStringList& folders,
                                       const std::function<bool(const QString& path)>& exists);
};

}  // namespace varomint
