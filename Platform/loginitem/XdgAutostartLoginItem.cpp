#include "Platform/loginitem/XdgAutostartLoginItem.h"

#include "Platform/files/KeyFileValue.h"
#include "Platform/loginitem/Constants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

namespace {

Error fileError(qint64 code, const QString& what, const QString& path, const QString& reason) {
    return {kCocoaErrorDomain.toString(), code, QStringLiteral("%1 %2: %3").arg(what, path, reason)};
}


}  // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartFolder, Entry entry)
    : folder_(std::move(autostartFolder)), entry_(std::move(entry)) {}

QString XdgAutostartLoginItem::userAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           kAutostartFolderName;
}

QString XdgAutostartLoginItem::execArgument(const QString& argument) {
    // Quoting first: the whole argument in double quotes, with ", `, $ and \ escaped, and % doubled
    // since it introduces a field code. Then the string escapes of every desktop entry value.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    QString escaped;
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\')) escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t')) escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r')) escaped += QStringLiteral("\\r");
        else escaped += c;
    }
    return escaped;
}

QString XdgAutostartLoginItem::desktopEntryText(const Entry& entry) {
    QString name = entry.name;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1\nType=Application\nName=%2\nExec=%3\n")
        .arg(kDesktopEntryGroup, name, execArgument(entry.executable));
}

QString XdgAutostartLoginItem::entryPath() const {
    return folder_ + QLatin1Char('/') + entry_.bundleIdentifier + kDesktopEntrySuffix;
}

LoginItem::Status XdgAutostartLoginItem::status() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return Status::notRegistered;
    // A hidden entry counts as deleted for the session.
    const QString hidden =
        keyFileValue(QString::fromUtf8(file.readAll()), kDesktopEntryGroup, kDesktopEntryHiddenKey).value_or(QString());
    return hidden == QLatin1String("true") ? Status::notRegistered : Status::enabled;
}

Result<void> XdgAutostartLoginItem::registerMainApp() {
    const QString path = entryPath();
    // The executable's path may not hold "=" in an Exec line; such an entry would not start.
    if (entry_.executable.isEmpty() || !QFileInfo(entry_.executable).isAbsolute() ||
        entry_.executable.contains(QLatin1Char('=')))
        return std::unexpected(fileError(kFileWriteUnknown, QStringLiteral("cannot start"), entry_.executable,
                                         QStringLiteral("not an absolute path an autostart entry can name")));
    if (!QDir().mkpath(folder_))
        return std::unexpected(fileError(kFileWriteNoPermission, QStringLiteral("cannot create the folder"), folder_,
                                         QStringLiteral("mkdir failed")));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return std::unexpected(
            fileError(kFileWriteNoPermission, QStringLiteral("cannot write"), path, file.errorString()));
    file.write(desktopEntryText(entry_).toUtf8());
    if (!file.commit())
        return std::unexpected(fileError(kFileWriteUnknown, QStringLiteral("cannot write"), path, file.errorString()));
    return {};
}

Result<void> XdgAutostartLoginItem::unregisterMainApp() {
    const QString path = entryPath();
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.remove())
        return std::unexpected(
            fileError(kFileWriteNoPermission, QStringLiteral("cannot remove"), path, file.errorString()));
    return {};
}

}  // namespace platform
