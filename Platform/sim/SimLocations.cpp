#include "Platform/sim/SimLocations.h"

#include "Platform/files/Constants.h"
#include "Platform/files/FileErrors.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/files/RealLocations.h"

#include <QDir>

#include <unistd.h>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kHome{"Users/me"};
constexpr QLatin1StringView kApplicationSupport{"Library/Application Support"};
constexpr QLatin1StringView kCaches{"Library/Caches"};
constexpr QLatin1StringView kPreferences{"Library/Preferences"};
constexpr QLatin1StringView kConfiguration{".config"};
constexpr QLatin1StringView kTrash{".Trash"};
constexpr QLatin1StringView kApplications{"Applications"};
constexpr QLatin1StringView kTemporary{"private/var/folders/T"};

}  // namespace

SimLocations::SimLocations(QString sandboxRoot, bool removeOnDestruction)
    : root_(QDir::cleanPath(std::move(sandboxRoot))), removeOnDestruction_(removeOnDestruction) {}

SimLocations::~SimLocations() {
    // Links inside the sandbox are removed, never followed.
    if (removeOnDestruction_) (void)RealFileSystem().remove(root_);
}

QString SimLocations::home() const { return root_ + u'/' + kHome; }

Result<QString> SimLocations::temporary() const {
    const QString parent = root_ + u'/' + kTemporary;
    if (!QDir().mkpath(parent)) return std::unexpected(cocoaFileError(kFileWriteUnknown, parent));
    return RealLocations::ensurePrivateFolder(parent + u'/' + kRuntimeFolderName, ::geteuid());
}

QString SimLocations::applicationSupport() const {
    return home() + u'/' + kApplicationSupport + u'/' + kProgramFolderName;
}

QString SimLocations::caches() const { return home() + u'/' + kCaches + u'/' + kProgramFolderName; }

QString SimLocations::preferences() const { return home() + u'/' + kPreferences; }

QString SimLocations::configuration() const { return home() + u'/' + kConfiguration; }

QString SimLocations::trash() const { return home() + u'/' + kTrash; }

QStringList SimLocations::applicationDirectories() const { return {home() + u'/' + kApplications, applicationsFolder()}; }

QString SimLocations::applicationsFolder() const { return root_ + u'/' + kApplications; }

Result<void> SimLocations::createStandardFolders() const {
    for (const QString& folder : {home() + u'/' + kApplicationSupport, home() + u'/' + kCaches, preferences(), configuration(),
                                  trash(), applicationsFolder()}) {
        if (!QDir().mkpath(folder)) return std::unexpected(cocoaFileError(kFileWriteUnknown, folder));
    }
    return {};
}

}  // namespace platform::sim
