#include "Platform/sharing/KdeConnectSharing.h"

#include <QCursor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <memory>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.kde.kdeconnect");
const QString kDaemonPath = QStringLiteral("/modules/kdeconnect");
const QString kDaemonInterface = QStringLiteral("org.kde.kdeconnect.daemon");
const QString kDeviceInterface = QStringLiteral("org.kde.kdeconnect.device");
const QString kShareInterface = QStringLiteral("org.kde.kdeconnect.device.share");

QString devicePath(const QString& id) { return kDaemonPath + QStringLiteral("/devices/") + id; }

// A device id becomes an element of an object path: only the characters a path element may hold.
bool isDeviceId(const QString& id) {
    static const QRegularExpression element(QStringLiteral("^[A-Za-z0-9_]+$"));
    return element.match(id).hasMatch();
}

QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    // Showing the share zone must not start the daemon.
    message.setAutoStartService(false);
    return message;
}

void chooseFromMenu(const QList<KdeConnectSharing::Device>& devices, std::function<void(const QString&)> chosen) {
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const KdeConnectSharing::Device& device : devices)
        QObject::connect(menu->addAction(device.name), &QAction::triggered, menu,
                         [chosen, id = device.id] { chosen(id); });
    menu->popup(QCursor::pos());
}

class DeviceService : public SharingService {
public:
    explicit DeviceService(KdeConnectSharing& sharing) : sharing_(&sharing) {}
    QString name() const override { return QString(kNSSharingServiceNameSendViaAirDrop); }
    void perform(const QList<QUrl>& items, SendFailed failed) override {
        if (sharing_) sharing_->share(items, std::move(failed));
    }

private:
    QPointer<KdeConnectSharing> sharing_;
};

}  // namespace

KdeConnectSharing::KdeConnectSharing(QDBusConnection bus, DeviceChooser chooser, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), chooser_(chooser ? std::move(chooser) : DeviceChooser(chooseFromMenu)) {
    if (!bus_.isConnected()) return;
    auto* watcher = new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &KdeConnectSharing::refresh);
    // Signals only prompt a fresh read of the daemon, so they are taken from any sender: naming
    // the service would make Qt look its owner up with a call that waits on the bus.
    for (const char* signal : {"deviceAdded", "deviceRemoved", "deviceVisibilityChanged", "deviceListChanged"})
        bus_.connect(QString(), kDaemonPath, kDaemonInterface, QString::fromLatin1(signal), this, SLOT(refresh()));
    refresh();
}

KdeConnectSharing::~KdeConnectSharing() = default;

std::shared_ptr<SharingService> KdeConnectSharing::sharingServiceNamed(const QString& name) {
    if (unavailability(name) != SharingUnavailability::none) return nullptr;
    return std::make_shared<DeviceService>(*this);
}

SharingUnavailability KdeConnectSharing::unavailability(const QString& name) const {
    if (name != kNSSharingServiceNameSendViaAirDrop || !running_) return SharingUnavailability::noService;
    return devices_.isEmpty() ? SharingUnavailability::noReachableDevice : SharingUnavailability::none;
}

void KdeConnectSharing::refresh() {
    if (!bus_.isConnected()) return;
    const quint64 generation = ++generation_;
    // Reachable and paired devices only.
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call(kDaemonPath, kDaemonInterface, QStringLiteral("devices"), {true, true})), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != generation_) return;
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            setState(false, {});
            return;
        }
        QStringList ids;
        for (const QString& id : reply.value())
            if (isDeviceId(id)) ids.append(id);
        readNames(generation, ids);
    });
}

void KdeConnectSharing::readNames(quint64 generation, const QStringList& ids) {
    if (ids.isEmpty()) {
        setState(true, {});
        return;
    }
    // Every device keeps its place; one whose name cannot be read goes by its id.
    auto devices = std::make_shared<QList<Device>>();
    for (const QString& id : ids) devices->append({id, id});
    auto left = std::make_shared<int>(int(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        auto* watcher = new QDBusPendingCallWatcher(
            bus_.asyncCall(call(devicePath(ids[i]), QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("Get"), {kDeviceInterface, QStringLiteral("name")})),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, generation, devices, left, i](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    if (generation != generation_) return;
                    const QDBusPendingReply<QDBusVariant> reply = *w;
                    if (!reply.isError()) {
                        const QString name = reply.value().variant().toString().trimmed();
                        if (!name.isEmpty()) (*devices)[i].name = name;
                    }
                    if (--*left == 0) setState(true, *devices);
                });
    }
}

void KdeConnectSharing::setState(bool running, QList<Device> devices) {
    // A device that pairs or comes in reach tells only its own object.
    for (const Device& device : devices) {
        if (followedDevices_.contains(device.id)) continue;
        followedDevices_.append(device.id);
        for (const char* signal : {"reachableChanged", "pairStateChanged", "trustedChanged", "nameChanged"})
            bus_.connect(QString(), devicePath(device.id), kDeviceInterface, QString::fromLatin1(signal), this,
                         SLOT(refresh()));
    }
    if (running == running_ && devices == devices_) return;
    running_ = running;
    devices_ = std::move(devices);
    changed_.notify();
}

void KdeConnectSharing::share(const QList<QUrl>& items, SharingService::SendFailed failed) {
    if (items.isEmpty() || devices_.isEmpty()) return;
    if (devices_.size() == 1) {
        send(devices_.first().id, items, std::move(failed));
        return;
    }
    chooser_(devices_, [self = QPointer<KdeConnectSharing>(this), items, failed = std::move(failed)](const QString& id) {
        if (self) self->send(id, items, failed);
    });
}

void KdeConnectSharing::send(const QString& deviceId, const QList<QUrl>& items, SharingService::SendFailed failed) {
    const auto device = std::find_if(devices_.cbegin(), devices_.cend(), [&](const Device& d) { return d.id == deviceId; });
    if (device == devices_.cend()) return;
    // The user hears of a failed send once, however many of its items the daemon refused.
    auto report = std::make_shared<SharingService::SendFailed>(std::move(failed));
    // One call per item: every version of the share plug-in answers shareUrl.
    for (const QUrl& item : items) {
        auto* watcher = new QDBusPendingCallWatcher(
            bus_.asyncCall(call(devicePath(deviceId) + QStringLiteral("/share"), kShareInterface,
                                QStringLiteral("shareUrl"), {item.toString()})),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [report, name = device->name](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (!w->isError() || !*report) return;
            const SharingService::SendFailed tell = std::exchange(*report, {});
            tell(name);
        });
    }
}

}  // namespace platform
