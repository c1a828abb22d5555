#include "Platform/x11/FileManagerBus.h"

#include "Platform/x11/DesktopEntries.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kService{"org.freedesktop.FileManager1"};
constexpr QLatin1StringView kPath{"/org/freedesktop/FileManager1"};
constexpr QLatin1StringView kShowItems{"ShowItems"};
constexpr QLatin1StringView kBusService{"org.freedesktop.DBus"};
constexpr QLatin1StringView kBusPath{"/org/freedesktop/DBus"};
constexpr QLatin1StringView kNoOwner{"org.freedesktop.DBus.Error.NameHasNoOwner"};
constexpr QLatin1StringView kServiceGroup{"[D-BUS Service]"};

// One step of the request: the finished call's reply, on the main thread.
void whenAnswered(const QDBusPendingCall& call, std::function<void(const QDBusMessage&)> then) {
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [then = std::move(then)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         then(w->reply());
                     });
}

QDBusPendingCall askBus(QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString(kBusService), QString(kBusPath), QString(kBusService), method);
    call.setArguments(arguments);
    return bus.asyncCall(call, FileManagerBus::kBusQueryTimeoutMs);
}

bool answered(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// The bus's standard folders of service files, most preferred first.
QStringList serviceFolders() {
    QStringList folders;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty()) folders << runtime;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    folders << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    folders << (dirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                               : dirs.split(u':', Qt::SkipEmptyParts));
    folders << QStringLiteral("/usr/share");
    for (QString& folder : folders) folder += QStringLiteral("/dbus-1/services");
    folders.removeDuplicates();
    return folders;
}

// The Name and Exec of a service file's service group.
struct ServiceFile {
    QString name;
    QString exec;
};

std::optional<ServiceFile> readServiceFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > DesktopEntries::kMaxFileSize) return std::nullopt;
    ServiceFile service;
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == kServiceGroup;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Name" && service.name.isEmpty()) service.name = value;
        if (key == u"Exec" && service.exec.isEmpty()) service.exec = value;
    }
    return service;
}

void sendShowItems(QDBusConnection bus, const QString& destination, const QStringList& uris, int timeoutMs,
                   std::function<void()> otherwise) {
    QDBusMessage call = QDBusMessage::createMethodCall(destination, QString(kPath), QString(kService), QString(kShowItems));
    call << uris << QString();
    whenAnswered(bus.asyncCall(call, timeoutMs), [otherwise = std::move(otherwise)](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage) otherwise();
    });
}

}  // namespace

void FileManagerBus::showItems(QDBusConnection bus, const QString& bundleIdentifier, const QList<QUrl>& urls,
                               Identities identities, std::function<void()> otherwise) {
    if (bundleIdentifier.isEmpty() || urls.isEmpty() || !bus.isConnected()) {
        otherwise();
        return;
    }
    QStringList uris;
    for (const QUrl& url : urls) uris.append(url.toString(QUrl::FullyEncoded));
    whenAnswered(askBus(bus, QStringLiteral("GetNameOwner"), {QString(kService)}), [=](const QDBusMessage& owner) mutable {
        if (answered(owner)) {
            // The running owner: asked by its unique name, so that the one checked is the one asked.
            const QString unique = owner.arguments().constFirst().toString();
            whenAnswered(askBus(bus, QStringLiteral("GetConnectionUnixProcessID"), {unique}), [=](const QDBusMessage& pid) {
                if (answered(pid) && identities.ofProcess(qint32(pid.arguments().constFirst().toUInt())) == bundleIdentifier)
                    sendShowItems(bus, unique, uris, FileManagerBus::kShowItemsTimeoutMs, otherwise);
                else
                    otherwise();
            });
            return;
        }
        if (owner.errorName() != kNoOwner) {
            otherwise();
            return;
        }
        whenAnswered(askBus(bus, QStringLiteral("ListActivatableNames"), {}), [=](const QDBusMessage& names) {
            const std::optional<QString> program =
                answered(names) && names.arguments().constFirst().toStringList().contains(QString(kService))
                    ? activatedProgram(QString(kService))
                    : std::nullopt;
            if (program && identities.ofProgram(*program) == bundleIdentifier)
                sendShowItems(bus, QString(kService), uris, FileManagerBus::kShowItemsOnActivationTimeoutMs, otherwise);
            else
                otherwise();
        });
    });
}

std::optional<QString> FileManagerBus::activatedProgram(const QString& service) {
    for (const QString& folder : serviceFolders()) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.service")}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            const std::optional<ServiceFile> read = readServiceFile(file.filePath());
            if (!read || read->name != service) continue;
            const auto launch = DesktopEntries::launchOf(read->exec);
            if (!launch) return std::nullopt;
            const QString path = QFileInfo(launch->program).canonicalFilePath();
            if (path.isEmpty()) return std::nullopt;
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace platform::x11
