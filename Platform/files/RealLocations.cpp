#include "Platform/files/RealLocations.h"

#include "Platform/files/Constants.h"
#include "Platform/files/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString clean(const QString& path) { return path.isEmpty() ? path : QDir::cleanPath(path); }

QString below(const QString& folder, QLatin1StringView name) { return clean(folder) + u'/' + name; }

std::unexpected<Error> refuse(const QString& path, const QString& why) {
    return std::unexpected(Error{QStringLiteral("platform"), Error::notPermitted().code,
                                 QStringLiteral("“%1” is not a private folder: %2").arg(path, why)});
}

}  // namespace

RealLocations::Inputs RealLocations::Inputs::fromEnvironment() {
    Inputs in;
    in.home = QDir::homePath();
    // Read directly: QStandardPaths::RuntimeLocation would make a folder of its own in /tmp.
    in.runtimeDirectory = qEnvironmentVariable(kXdgRuntimeDirVariable.data());
    in.temporaryRoot = QDir::tempPath();
    in.genericData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    in.genericConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    in.genericCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    in.user = ::geteuid();
    in.applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    return in;
}

RealLocations::RealLocations() : RealLocations(Inputs::fromEnvironment()) {}

RealLocations::RealLocations(Inputs inputs) : inputs_(std::move(inputs)) {}

QString RealLocations::home() const { return clean(inputs_.home); }

Result<QString> RealLocations::temporary() const {
    // An unset or relative $XDG_RUNTIME_DIR is ignored, as the base directory rules ask.
    if (!inputs_.runtimeDirectory.isEmpty() && QDir::isAbsolutePath(inputs_.runtimeDirectory))
        return ensurePrivateFolder(below(inputs_.runtimeDirectory, kRuntimeFolderName), inputs_.user);
    const QString name = kTemporaryFolderPrefix + QString::number(inputs_.user);
    return ensurePrivateFolder(clean(inputs_.temporaryRoot) + u'/' + name, inputs_.user);
}

QString RealLocations::applicationSupport() const { return below(inputs_.genericData, kProgramFolderName); }

QString RealLocations::caches() const { return below(inputs_.genericCache, kProgramFolderName); }

QString RealLocations::preferences() const { return below(inputs_.genericConfig, kProgramFolderName); }

QString RealLocations::configuration() const { return clean(inputs_.genericConfig); }

QString RealLocations::trash() const { return below(inputs_.genericData, kXdgTrashFolderName); }

QStringList RealLocations::applicationDirectories() const {
    QStringList folders;
    for (const QString& folder : inputs_.applications) folders.append(clean(folder));
    return folders;
}

Result<QString> RealLocations::ensurePrivateFolder(const QString& path, uid_t owner) {
    const QByteArray native = QFile::encodeName(path);
    const bool created = ::mkdir(native.constData(), kPrivateFolderMode) == 0;
    if (!created && errno != EEXIST) return std::unexpected(fileWriteError(errno, path));

    struct stat link {};
    if (::lstat(native.constData(), &link) != 0) return std::unexpected(fileReadError(errno, path));
    if (S_ISLNK(link.st_mode)) return refuse(path, QStringLiteral("it is a symbolic link"));
    if (!S_ISDIR(link.st_mode)) return refuse(path, QStringLiteral("it is not a folder"));

    // Checked again on the opened folder, so a swap after the lstat is caught too.
    int fd;
    do fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR) return refuse(path, QStringLiteral("it was replaced while checked"));
        return std::unexpected(fileReadError(errno, path));
    }
    struct stat st {};
    int failure = ::fstat(fd, &st) == 0 ? 0 : errno;
    const bool reading = failure != 0;
    // The umask may have narrowed a new folder; its owner must be able to use it.
    if (!failure && created) {
        if (::fchmod(fd, kPrivateFolderMode) == 0) st.st_mode = (st.st_mode & ~mode_t(07777)) | kPrivateFolderMode;
        else failure = errno;
    }
    ::close(fd);
    if (failure) return std::unexpected(reading ? fileReadError(failure, path) : fileWriteError(failure, path));
    if (st.st_dev != link.st_dev || st.st_ino != link.st_ino)
        return refuse(path, QStringLiteral("it was replaced while checked"));
    if (st.st_uid != owner)
        return refuse(path, QStringLiteral("it is owned by user %1, not %2").arg(st.st_uid).arg(owner));
    if ((st.st_mode & 077) != 0)
        return refuse(path, QStringLiteral("its mode %1 lets others in").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return path;
}

}  // namespace platform
