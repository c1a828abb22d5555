#include "Platform/power/UPowerPowerSources.h"

#include "Platform/dbus/BusService.h"
#include "Platform/exec/Executor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

constexpr auto kService = "org.freedesktop.UPower"_L1;
constexpr auto kDisplayDevice = "/org/freedesktop/UPower/devices/DisplayDevice"_L1;
constexpr auto kDeviceInterface = "org.freedesktop.UPower.Device"_L1;
constexpr auto kPropertiesInterface = "org.freedesktop.DBus.Properties"_L1;
// A read blocks the main thread; a daemon that hangs must not hang the program for long.
constexpr int kCallTimeoutMs = 1000;

// UPower's device kinds and states that matter here.
constexpr qint64 kTypeBattery = 2;
constexpr qint64 kStateCharging = 1;

std::optional<qint64> integerOf(const QVariant& v) {
    bool ok = false;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qint64 n = v.toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> realOf(const QVariant& v) {
    if (v.metaType().id() == QMetaType::Double && std::isfinite(v.toDouble())) return v.toDouble();
    return integerOf(v).transform([](qint64 n) { return double(n); });
}

// Seconds become whole minutes; UPower's 0 means "not known", which is left out.
void putMinutes(ValueMap& out, const QString& key, const QVariant& seconds) {
    if (const auto s = integerOf(seconds); s && *s > 0) out.insert(key, Value(*s / 60));
}

}  // namespace

class UPowerPowerSources::Listener final : public QObject {
    Q_OBJECT
public:
    explicit Listener(const Subscribers<>& changes) : changes_(changes) {}

public Q_SLOTS:
    void onPropertiesChanged(const QString& interface, const QVariantMap&, const QStringList&) {
        if (interface == kDeviceInterface) changes_.notify();
    }

private:
    const Subscribers<>& changes_;
};

UPowerPowerSources::UPowerPowerSources(Inputs inputs)
    : inputs_(std::move(inputs)), listener_(std::make_unique<Listener>(changes_)) {
    QDBusConnection bus(inputs_.busConnectionName);
    listening_ = bus.isConnected() &&
                 bus.connect(kService, kDisplayDevice, kPropertiesInterface, u"PropertiesChanged"_s, listener_.get(),
                             SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

UPowerPowerSources::~UPowerPowerSources() {
    if (listening_)
        QDBusConnection(inputs_.busConnectionName)
            .disconnect(kService, kDisplayDevice, kPropertiesInterface, u"PropertiesChanged"_s, listener_.get(),
                        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

QString UPowerPowerSources::systemBusConnectionName() {
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !hasUPower(bus.name())) return {};
    return bus.name();
}

bool UPowerPowerSources::hasUPower(const QString& busConnectionName) {
    return busOffersService(QDBusConnection(busConnectionName), QString(kService));
}

Value UPowerPowerSources::descriptionOf(const QVariantMap& p) {
    const QVariant present = p.value(u"IsPresent"_s);
    if (present.metaType().id() != QMetaType::Bool || !present.toBool()) return {};
    if (integerOf(p.value(u"Type"_s)) != kTypeBattery) return {};
    ValueMap out;
    out.insert(u"Type"_s, u"InternalBattery"_s);
    out.insert(u"Is Present"_s, true);
    if (const auto percent = realOf(p.value(u"Percentage"_s)))
        out.insert(u"Current Capacity"_s, Value(qint64(std::lround(std::clamp(*percent, 0.0, 100.0)))));
    if (const auto state = integerOf(p.value(u"State"_s))) out.insert(u"Is Charging"_s, *state == kStateCharging);
    putMinutes(out, u"Time to Empty"_s, p.value(u"TimeToEmpty"_s));
    putMinutes(out, u"Time to Full Charge"_s, p.value(u"TimeToFull"_s));
    return out;
}

Value UPowerPowerSources::copyInfo() const {
    const QDBusConnection bus(inputs_.busConnectionName);
    if (!bus.isConnected()) return {};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kDisplayDevice, kPropertiesInterface, u"GetAll"_s);
    call << QString(kDeviceInterface);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    const QVariant first = reply.arguments().constFirst();
    QVariantMap properties;
    if (first.metaType() == QMetaType::fromType<QVariantMap>()) properties = first.toMap();
    else if (first.metaType() == QMetaType::fromType<QDBusArgument>()) first.value<QDBusArgument>() >> properties;
    else return {};
    ValueMap info;
    if (Value d = descriptionOf(properties); d.isValid()) info.insert(QString(kDisplayDevice), std::move(d));
    return info;
}

Value UPowerPowerSources::copyList(const Value& info) const {
    if (!info.isMap()) return {};
    ValueList sources;
    for (const QString& key : info.map().keys()) sources << Value(key);
    return sources;
}

Value UPowerPowerSources::description(const Value& info, const Value& source) const {
    const auto key = source.toString();
    return key ? info[*key] : Value();
}

std::optional<Subscription> UPowerPowerSources::subscribe(Callback callback) {
    if (!listening_) return std::nullopt;
    return changes_.add(inputs_.executor.main(), [callback = std::move(callback)] { callback(); });
}

}  // namespace platform

#include "UPowerPowerSources.moc"
