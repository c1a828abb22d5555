#include "PrivateBus.h"

#include "Platform/trash/UDisksEject.h"
#include "fixtures/x11/MainLoop.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace varomint::test {
namespace {

using namespace std::chrono_literals;

const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");

// What the fake service was asked, in order ("resolve /dev/sdb1", "unmount sdb1", "eject Stick").
struct Calls {
    QStringList seen;
    bool unmountRefused = false;
};

class FakeManager : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Manager")

public:
    FakeManager(QObject* parent, Calls& calls, QMap<QString, QString> blocks)
        : QDBusAbstractAdaptor(parent), calls_(calls), blocks_(std::move(blocks)) {}

public slots:
    QList<QDBusObjectPath> ResolveDevice(const QVariantMap& devspec, const QVariantMap& options) {
        (void)options;
        const QString device = devspec.value(QStringLiteral("path")).toString();
        calls_.seen << QStringLiteral("resolve ") + device;
        if (!blocks_.contains(device)) return {};
        return {QDBusObjectPath(kRoot + QStringLiteral("/block_devices/") + blocks_.value(device))};
    }

private:
    Calls& calls_;
    QMap<QString, QString> blocks_;
};

class FakeFilesystem : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Filesystem")

public:
    FakeFilesystem(QObject* parent, Calls& calls, QString name, QDBusConnection bus)
        : QDBusAbstractAdaptor(parent), calls_(calls), name_(std::move(name)), bus_(std::move(bus)) {}

public slots:
    void Unmount(const QVariantMap& options, const QDBusMessage& message) {
        (void)options;
        calls_.seen << QStringLiteral("unmount ") + name_;
        if (!calls_.unmountRefused) return;
        message.setDelayedReply(true);
        bus_.send(message.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy"), "target is busy"));
    }

private:
    Calls& calls_;
    QString name_;
    QDBusConnection bus_;
};

class FakeBlock : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Block")
    Q_PROPERTY(QDBusObjectPath Drive READ drive)

public:
    FakeBlock(QObject* parent, QString drive) : QDBusAbstractAdaptor(parent), drive_(std::move(drive)) {}
    QDBusObjectPath drive() const { return QDBusObjectPath(drive_); }

private:
    QString drive_;
};

class FakeDrive : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Drive")

public:
    FakeDrive(QObject* parent, Calls& calls, QString name) : QDBusAbstractAdaptor(parent), calls_(calls), name_(std::move(name)) {}

public slots:
    void Eject(const QVariantMap& options) {
        (void)options;
        calls_.seen << QStringLiteral("eject ") + name_;
    }

private:
    Calls& calls_;
    QString name_;
};

// A UDisks2 service on a private bus: a USB stick (sdb1 on drive Stick) and a loop device
// (loop0, no drive).
class FakeUDisks {
public:
    FakeUDisks(QDBusConnection bus, Calls& calls) : bus_(std::move(bus)) {
        new FakeManager(&manager_, calls, {{"/dev/sdb1", "sdb1"}, {"/dev/loop0", "loop0"}});
        new FakeFilesystem(&stick_, calls, QStringLiteral("sdb1"), bus_);
        new FakeBlock(&stick_, kRoot + QStringLiteral("/drives/Stick"));
        new FakeFilesystem(&loop_, calls, QStringLiteral("loop0"), bus_);
        new FakeBlock(&loop_, QStringLiteral("/"));
        new FakeDrive(&drive_, calls, QStringLiteral("Stick"));
        registered_ = bus_.registerObject(kRoot + QStringLiteral("/Manager"), &manager_, QDBusConnection::ExportAdaptors) &&
                      bus_.registerObject(kRoot + QStringLiteral("/block_devices/sdb1"), &stick_, QDBusConnection::ExportAdaptors) &&
                      bus_.registerObject(kRoot + QStringLiteral("/block_devices/loop0"), &loop_, QDBusConnection::ExportAdaptors) &&
                      bus_.registerObject(kRoot + QStringLiteral("/drives/Stick"), &drive_, QDBusConnection::ExportAdaptors) &&
                      bus_.registerService(QString(platform::UDisksEject::kService));
    }
    bool isRegistered() const { return registered_; }

private:
    QDBusConnection bus_;
    QObject manager_, stick_, loop_, drive_;
    bool registered_ = false;
};

TEST(UDisksEject, UnmountsThroughTheBlockObjectThenEjectsItsDrive) {
    const PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
    NamedBusConnection service(bus.address(), QStringLiteral("udisks"));
    NamedBusConnection client(bus.address(), QStringLiteral("dock"));
    ASSERT_TRUE(service->isConnected() && client->isConnected());
    Calls calls;
    const FakeUDisks udisks(*service, calls);
    ASSERT_TRUE(udisks.isRegistered());

    struct Case {
        const char* name;
        QString device;
        bool refused;
        QStringList seen;
        bool ok;
    };
    const QList<Case> cases{
        {"a USB stick", "/dev/sdb1", false, {"resolve /dev/sdb1", "unmount sdb1", "eject Stick"}, true},
        {"a loop device has no drive", "/dev/loop0", false, {"resolve /dev/loop0", "unmount loop0"}, true},
        {"a busy file system stays", "/dev/sdb1", true, {"resolve /dev/sdb1", "unmount sdb1"}, false},
        {"a device UDisks does not know", "/dev/sdz9", false, {"resolve /dev/sdz9"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = {.seen = {}, .unmountRefused = c.refused};
        std::optional<bool> done;
        platform::UDisksEject(*client).unmountAndEject(c.device, [&done](bool ok) { done = ok; });
        EXPECT_FALSE(done.has_value()) << "answered later, never inside the call";
        ASSERT_TRUE(pumpMainLoopUntil([&] { return done.has_value(); }, 5s));
        EXPECT_EQ(*done, c.ok);
        EXPECT_EQ(calls.seen, c.seen);
    }
}

TEST(UDisksEject, WithoutABusNothingIsAsked) {
    std::optional<bool> done;
    platform::UDisksEject(QDBusConnection(QStringLiteral("never-connected"))).unmountAndEject(QStringLiteral("/dev/sdb1"),
                                                                                              [&done](bool ok) { done = ok; });
    EXPECT_EQ(done, std::optional<bool>(false));
}

}  // namespace
}  // namespace varomint::test

#include "UDisksEjectTest.moc"
