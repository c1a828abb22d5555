#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/sharing/Sharing.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace platform {

// Sends to nearby devices through KDE Connect's daemon on the session bus (GSConnect offers the
// same interface): its paired devices in reach are the targets, and with several the user picks
// one. The daemon is never started by us; it is followed as it starts, stops and sees devices
// come and go. [main]
class KdeConnectSharing : public QObject, public Sharing {
    Q_OBJECT

public:
    struct Device {
        QString id;
        QString name;
        bool operator==(const Device&) const = default;
    };
    // Asks the user which of `devices` the items go to and answers with its id (or not at all).
    using DeviceChooser = std::function<void(const QList<Device>& devices, std::function<void(const QString&)> chosen)>;

    // `chooser` defaults to a menu of the devices at the pointer.
    explicit KdeConnectSharing(QDBusConnection bus = QDBusConnection::sessionBus(), DeviceChooser chooser = {},
                               QObject* parent = nullptr);
    ~KdeConnectSharing() override;

    std::shared_ptr<SharingService> sharingServiceNamed(const QString& name) override;
    SharingUnavailability unavailability(const QString& name) const override;
    Subscription onServicesChanged(Cb<> handler) override { return changed_.add(std::move(handler)); }

    // The paired devices in reach, as last read from the daemon.
    QList<Device> devices() const { return devices_; }
    // Hands `items` to one of the devices: at once when only one is in reach, else the chooser's
    // pick. `failed` hears, once, that the daemon refused an item or did not answer.
    void share(const QList<QUrl>& items, SharingService::SendFailed failed = {});

private slots:
    void refresh();

private:
    void readNames(quint64 generation, const QStringList& ids);
    void setState(bool running, QList<Device> devices);
    void send(const QString& deviceId, const QList<QUrl>& items, SharingService::SendFailed failed);

    QDBusConnection bus_;
    DeviceChooser chooser_;
    bool running_ = false;
    QList<Device> devices_;
    quint64 generation_ = 0;  // answers to an older refresh are dropped
    QStringList followedDevices_;
    Subscribers<> changed_;
};

}  // namespace platform
