#include "Platform/thumbnails/Thumbnailer1Client.h"

#include "Platform/dbus/BusService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace platform {

namespace {

constexpr auto kService = QLatin1StringView("org.freedesktop.thumbnails.Thumbnailer1");
constexpr auto kPath = QLatin1StringView("/org/freedesktop/thumbnails/Thumbnailer1");
constexpr auto kInterface = QLatin1StringView("org.freedesktop.thumbnails.Thumbnailer1");
constexpr auto kDefaultScheduler = QLatin1StringView("default");

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(QString(kService), QString(kPath), QString(kInterface), method);
}

}  // namespace

Thumbnailer1Client::Thumbnailer1Client(QString connectionName, QObject* parent)
    : QObject(parent), connectionName_(std::move(connectionName)) {
    QDBusConnection bus(connectionName_);
    bus.connect(QString(kService), QString(kPath), QString(kInterface), QStringLiteral("Ready"), this,
                SLOT(onReady(uint, QStringList)));
    bus.connect(QString(kService), QString(kPath), QString(kInterface), QStringLiteral("Error"), this,
                SLOT(onError(uint, QStringList, int, QString)));
    bus.connect(QString(kService), QString(kPath), QString(kInterface), QStringLiteral("Finished"), this,
                SLOT(onFinished(uint)));
    readSupported();
}

Thumbnailer1Client::~Thumbnailer1Client() = default;

bool Thumbnailer1Client::isOffered(const QString& connectionName) {
    return busOffersService(QDBusConnection(connectionName), QString(kService));
}

bool Thumbnailer1Client::supports(const QString& mimeType) const {
    const std::lock_guard lock(mutex_);
    return supported_.contains(mimeType);
}

bool Thumbnailer1Client::knowsSupportedTypes() const {
    const std::lock_guard lock(mutex_);
    return knowsSupported_;
}

// GetSupported answers two lists of equal length: each URI scheme beside a type it serves.
void Thumbnailer1Client::readSupported() {
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(connectionName_).asyncCall(call(QStringLiteral("GetSupported"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList, QStringList> reply = *w;
        QSet<QString> types;
        if (reply.isValid()) {
            const QStringList schemes = reply.argumentAt<0>();
            const QStringList mimeTypes = reply.argumentAt<1>();
            for (qsizetype i = 0; i < std::min(schemes.size(), mimeTypes.size()); ++i)
                if (schemes[i] == u"file") types.insert(mimeTypes[i]);
        }
        const std::lock_guard lock(mutex_);
        supported_ = std::move(types);
        knowsSupported_ = true;
    });
}

void Thumbnailer1Client::request(const QString& uri, const QString& mimeType, const QString& flavour, Cb<bool> done) {
    QDBusMessage message = call(QStringLiteral("Queue"));
    message << QStringList{uri} << QStringList{mimeType} << flavour << QString(kDefaultScheduler) << 0u;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(connectionName_).asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, uri, done = std::move(done)](QDBusPendingCallWatcher* w) mutable {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (!reply.isValid()) return done(false);
                pending_.insert(reply.value(), Pending{uri, std::move(done)});
            });
}

void Thumbnailer1Client::onReady(uint handle, const QStringList& uris) {
    const auto found = pending_.constFind(handle);
    if (found != pending_.constEnd() && uris.contains(found->uri)) settle(handle, true);
}

void Thumbnailer1Client::onError(uint handle, const QStringList& failedUris, int /*code*/, const QString& /*message*/) {
    const auto found = pending_.constFind(handle);
    if (found != pending_.constEnd() && failedUris.contains(found->uri)) settle(handle, false);
}

// A request that finished without a word about its file made nothing.
void Thumbnailer1Client::onFinished(uint handle) { settle(handle, false); }

void Thumbnailer1Client::settle(uint handle, bool ready) {
    const auto found = pending_.find(handle);
    if (found == pending_.end()) return;
    Cb<bool> done = std::move(found->done);
    pending_.erase(found);
    if (done) done(ready);
}

}  // namespace platform
