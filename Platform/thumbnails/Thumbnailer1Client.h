#pragma once

#include "Platform/core/Types.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>

class QDBusPendingCallWatcher;

namespace platform {

// The desktop's thumbnailer service (org.freedesktop.thumbnails.Thumbnailer1, as tumbler
// offers it) on the bus of `connectionName`: which content types it can make thumbnails of, and
// requests that it write one file's thumbnail into the shared cache. Lives on the thread that
// made it; only supports() may be called from others. Every call is asynchronous, so a service
// that hangs never holds up its caller.
class Thumbnailer1Client final : public QObject {
    Q_OBJECT

public:
    explicit Thumbnailer1Client(QString connectionName, QObject* parent = nullptr);
    ~Thumbnailer1Client() override;

    // Whether the bus has the service now or can start it.
    static bool isOffered(const QString& connectionName);

    // False until the service has said what it supports, and for every type it did not list
    // for file:// URIs.
    bool supports(const QString& mimeType) const;
    // Whether the service's list has arrived.
    bool knowsSupportedTypes() const;

    // Asks for the thumbnail of `uri` in `flavour` ("normal", "large"); `done` runs once on
    // this object's thread: true when the service reported it ready, false when it failed or
    // finished without it. Nothing runs when this object goes first.
    void request(const QString& uri, const QString& mimeType, const QString& flavour, Cb<bool> done);

private Q_SLOTS:
    void onReady(uint handle, const QStringList& uris);
    void onError(uint handle, const QStringList& failedUris, int code, const QString& message);
    void onFinished(uint handle);

private:
    struct Pending {
        QString uri;
        Cb<bool> done;
    };
    void readSupported();
    void settle(uint handle, bool ready);

    QString connectionName_;
    mutable std::mutex mutex_;
    QSet<QString> supported_;
    bool knowsSupported_ = false;
    // By the handle the service answered Queue with; its signals reach every listener, so
    // handles of other programs' requests are ignored.
    QHash<uint, Pending> pending_;
};

}  // namespace platform
