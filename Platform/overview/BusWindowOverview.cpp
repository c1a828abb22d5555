#include "Platform/overview/BusWindowOverview.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QStringList>

#include <memory>

namespace platform {

namespace {

constexpr QLatin1StringView kWindowViewService{"org.kde.KWin.Effect.WindowView1"};
constexpr QLatin1StringView kWindowViewPath{"/org/kde/KWin/Effect/WindowView1"};
constexpr QLatin1StringView kShellService{"org.gnome.Shell"};
constexpr QLatin1StringView kShellPath{"/org/gnome/Shell"};
constexpr QLatin1StringView kProperties{"org.freedesktop.DBus.Properties"};
constexpr QLatin1StringView kBusService{"org.freedesktop.DBus"};
constexpr QLatin1StringView kBusPath{"/org/freedesktop/DBus"};

// Runs `then` with the reply of `call` on the main thread, or with an error reply after the
// timeout.
void send(const QString& connectionName, const QDBusMessage& call, Cb<const QDBusMessage&> then) {
    QDBusConnection bus(connectionName);
    if (!bus.isConnected()) {
        then(QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), QString()));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, BusWindowOverview::kTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [then = std::move(then)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        then(w->reply());
    });
}

}  // namespace

BusWindowOverview::BusWindowOverview(QString connectionName) : connectionName_(std::move(connectionName)) {}

void BusWindowOverview::probe(Cb<Kind> done) {
    // Only running owners count: neither name is one the bus starts on request.
    const QDBusMessage call = QDBusMessage::createMethodCall(QString(kBusService), QString(kBusPath), QString(kBusService),
                                                             QStringLiteral("ListNames"));
    send(connectionName_, call, [done = std::move(done)](const QDBusMessage& reply) {
        const QStringList names = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                                      ? reply.arguments().constFirst().toStringList()
                                      : QStringList();
        if (names.contains(kWindowViewService)) done(Kind::kwin);
        else if (names.contains(kShellService)) done(Kind::gnomeShell);
        else done(Kind::none);
    });
}

void BusWindowOverview::showWindows(const QList<std::uint32_t>& windowIds, Cb<bool> done) {
    probe([connection = connectionName_, windowIds, done = std::move(done)](Kind kind) {
        QDBusMessage call;
        switch (kind) {
            case Kind::none: done(false); return;
            case Kind::kwin: {
                // An empty list is taken and shows nothing, so it is not sent.
                if (windowIds.isEmpty()) {
                    done(false);
                    return;
                }
                QStringList handles;
                for (std::uint32_t id : windowIds) handles << QString::number(id);
                call = QDBusMessage::createMethodCall(QString(kWindowViewService), QString(kWindowViewPath),
                                                      QString(kWindowViewService), QStringLiteral("activate"));
                call.setArguments({handles});
                break;
            }
            case Kind::gnomeShell:
                call = QDBusMessage::createMethodCall(QString(kShellService), QString(kShellPath), QString(kProperties),
                                                      QStringLiteral("Set"));
                call.setArguments({QString(kShellService), QStringLiteral("OverviewActive"),
                                   QVariant::fromValue(QDBusVariant(true))});
                break;
        }
        send(connection, call, [done](const QDBusMessage& reply) { done(reply.type() == QDBusMessage::ReplyMessage); });
    });
}

}  // namespace platform
