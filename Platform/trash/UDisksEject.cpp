#include "Platform/trash/UDisksEject.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

#include <memory>

namespace platform {

namespace {

constexpr QLatin1StringView kManager{"org.freedesktop.UDisks2.Manager"};
constexpr QLatin1StringView kFilesystem{"org.freedesktop.UDisks2.Filesystem"};
constexpr QLatin1StringView kBlock{"org.freedesktop.UDisks2.Block"};
constexpr QLatin1StringView kDrive{"org.freedesktop.UDisks2.Drive"};
constexpr QLatin1StringView kProperties{"org.freedesktop.DBus.Properties"};

using Done = std::shared_ptr<std::function<void(bool)>>;

QDBusMessage call(const QString& path, QLatin1StringView interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(QString(UDisksEject::kService), path, QString(interface), method);
    message.setArguments(arguments);
    return message;
}

// Sends the call and hands the reply to `next`; the watcher goes with the reply.
void send(const QDBusConnection& bus, const QDBusMessage& message, std::function<void(const QDBusMessage&)> next) {
    // Unmounting may wait for buffers to be written: UDisks answers late on a slow stick.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 120'000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [next = std::move(next)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        next(w->reply());
    });
}

void finish(const Done& done, bool ok) {
    if (*done) (*done)(ok);
}

}  // namespace

UDisksEject::UDisksEject(QDBusConnection bus) : bus_(std::move(bus)) {}

void UDisksEject::unmountAndEject(const QString& device, std::function<void(bool)> done) const {
    const Done shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    if (device.isEmpty() || !bus_.isConnected()) {
        finish(shared, false);
        return;
    }
    const QDBusConnection bus = bus_;
    const QVariantMap byPath{{QStringLiteral("path"), device}};
    send(bus, call(QString(kManagerPath), kManager, QStringLiteral("ResolveDevice"), {byPath, QVariantMap()}),
         [bus, shared](const QDBusMessage& resolved) {
             const auto objects = resolved.type() == QDBusMessage::ReplyMessage && !resolved.arguments().isEmpty()
                                      ? qdbus_cast<QList<QDBusObjectPath>>(resolved.arguments().first())
                                      : QList<QDBusObjectPath>();
             if (objects.isEmpty()) return finish(shared, false);
             const QString block = objects.first().path();
             send(bus, call(block, kFilesystem, QStringLiteral("Unmount"), {QVariantMap()}),
                  [bus, shared, block](const QDBusMessage& unmounted) {
                      if (unmounted.type() != QDBusMessage::ReplyMessage) return finish(shared, false);
                      send(bus, call(block, kProperties, QStringLiteral("Get"), {QString(kBlock), QStringLiteral("Drive")}),
                           [bus, shared](const QDBusMessage& property) {
                               QString drive;
                               if (property.type() == QDBusMessage::ReplyMessage && !property.arguments().isEmpty())
                                   drive = qdbus_cast<QDBusVariant>(property.arguments().first())
                                               .variant()
                                               .value<QDBusObjectPath>()
                                               .path();
                               // No drive to eject: the unmount was all there was to do.
                               if (drive.isEmpty() || drive == u"/") return finish(shared, true);
                               send(bus, call(drive, kDrive, QStringLiteral("Eject"), {QVariantMap()}),
                                    [shared](const QDBusMessage& ejected) {
                                        finish(shared, ejected.type() == QDBusMessage::ReplyMessage);
                                    });
                           });
                  });
         });
}

}  // namespace platform
