#include "Platform/x11/MimeApplications.h"

#include "Platform/files/KeyFileValue.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kDefaultGroup{"[Default Applications]"};
constexpr QLatin1StringView kAddedGroup{"[Added Associations]"};
constexpr QLatin1StringView kRemovedGroup{"[Removed Associations]"};
constexpr QLatin1StringView kCacheGroup{"[MIME Cache]"};
constexpr QLatin1StringView kDesktopSuffix{".desktop"};
// mimeapps.list and mimeinfo.cache are small; a longer file is no such list.
constexpr qint64 kMaxFileSize = 1 << 20;

QStringList paths(const QString& variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(qPrintable(variable));
    QStringList out;
    for (const QString& path : (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(path)) out.append(QDir::cleanPath(path));
    return out;
}

// The ids one group gives the type, in order: "a.desktop;b.desktop;" becomes "a", "b".
QStringList idsIn(const QString& file, QLatin1StringView group, const QString& mimeType) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = f.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize) return {};
    const std::optional<QString> listed = keyFileValue(QString::fromUtf8(text), group, mimeType);
    if (!listed) return {};
    QStringList ids;
    for (const QString& item : listed->split(u';', Qt::SkipEmptyParts)) {
        QString id = item.trimmed();
        if (!id.endsWith(kDesktopSuffix)) continue;
        id.chop(kDesktopSuffix.size());
        ids.append(id);
    }
    return ids;
}

}  // namespace

MimeApplications::Folders MimeApplications::standardFolders() {
    const QString home = QDir::homePath();
    Folders folders;
    folders.config = paths(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config")) +
                     paths(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg"));
    folders.data = paths(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share")) +
                   paths(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        folders.desktops.append(desktop.toLower());
    return folders;
}

QStringList MimeApplications::listFiles() const {
    QStringList folders = folders_.config;
    for (const QString& data : folders_.data) folders.append(data + QStringLiteral("/applications"));
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : folders_.desktops) files.append(QStringLiteral("%1/%2-mimeapps.list").arg(folder, desktop));
        files.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

std::optional<QString> MimeApplications::defaultApplication(const QString& mimeType, const Installed& installed) const {
    const QStringList files = listFiles();
    // An association removed in one file is left out of the less important ones and the caches.
    QSet<QString> removed;
    QStringList added;
    for (const QString& file : files) {
        for (const QString& id : idsIn(file, kDefaultGroup, mimeType))
            if (installed(id)) return id;
        for (const QString& id : idsIn(file, kAddedGroup, mimeType))
            if (!removed.contains(id)) added.append(id);
        for (const QString& id : idsIn(file, kRemovedGroup, mimeType)) removed.insert(id);
    }
    for (const QString& id : std::as_const(added))
        if (installed(id)) return id;
    for (const QString& data : folders_.data)
        for (const QString& id : idsIn(data + QStringLiteral("/applications/mimeinfo.cache"), kCacheGroup, mimeType))
            if (!removed.contains(id) && installed(id)) return id;
    return std::nullopt;
}

QStringList MimeApplications::applications(const QString& mimeType, const Installed& installed) const {
    QStringList out;
    const auto add = [&](const QString& id) {
        if (!out.contains(id) && installed(id)) out.append(id);
    };
    if (const auto chosen = defaultApplication(mimeType, installed)) add(*chosen);
    const QStringList files = listFiles();
    QSet<QString> removed;
    QStringList listed;
    for (const QString& file : files) {
        for (const QString& id : idsIn(file, kDefaultGroup, mimeType))
            if (!removed.contains(id)) listed.append(id);
        for (const QString& id : idsIn(file, kAddedGroup, mimeType))
            if (!removed.contains(id)) listed.append(id);
        for (const QString& id : idsIn(file, kRemovedGroup, mimeType)) removed.insert(id);
    }
    for (const QString& id : std::as_const(listed)) add(id);
    for (const QString& data : folders_.data)
        for (const QString& id : idsIn(data + QStringLiteral("/applications/mimeinfo.cache"), kCacheGroup, mimeType))
            if (!removed.contains(id)) add(id);
    return out;
}

}  // namespace platform::x11
