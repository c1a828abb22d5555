#include "Platform/atspi/AtspiStatusFollower.h"

#include "Platform/atspi/AtspiConstants.h"
#include "Platform/atspi/AtspiStatus.h"
#include "Platform/core/Subscribers.h"
#include "Platform/exec/Queue.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

#include <atomic>

namespace platform::atspi {

namespace {

constexpr QLatin1StringView kStatusInterface{"org.a11y.Status"};
constexpr QLatin1StringView kIsEnabledProperty{"IsEnabled"};
constexpr QLatin1StringView kPropertiesChanged{"PropertiesChanged"};
// The launcher may be starting, or the desktop busy: an answer this late is still the switch.
constexpr int kReadTimeoutMs = 25'000;

AccessibilityBusState stateOf(const QVariant& value) {
    QVariant v = value;
    if (v.userType() == qMetaTypeId<QDBusVariant>()) v = qvariant_cast<QDBusVariant>(v).variant();
    if (v.typeId() != QMetaType::Bool) return AccessibilityBusState::unavailable;
    return v.toBool() ? AccessibilityBusState::on : AccessibilityBusState::off;
}

}  // namespace

struct AtspiStatusFollower::Shared {
    Shared(Queue& q, std::optional<QString> name) : main(q), connectionName(std::move(name)) {}

    Queue& main;
    const std::optional<QString> connectionName;
    std::atomic<bool> started{false};
    std::atomic<AccessibilityBusState> state{AccessibilityBusState::unknown};
    Subscribers<AccessibilityBusState> subscribers;
    std::unique_ptr<Listener> listener;  // made and ended on main

    QDBusConnection bus() const {
        return connectionName ? QDBusConnection(*connectionName) : QDBusConnection::sessionBus();
    }
    void take(AccessibilityBusState fresh) {
        if (state.exchange(fresh) != fresh) subscribers.notify(fresh);
    }
    void read();
};

// Receives the bus's answers and signals on main.
class AtspiStatusFollower::Listener final : public QObject {
    Q_OBJECT
public:
    explicit Listener(AtspiStatusFollower::Shared& shared) : shared_(shared) {}

public Q_SLOTS:
    void onRead(const QDBusMessage& reply) {
        shared_.take(reply.arguments().size() == 1 ? stateOf(reply.arguments().constFirst())
                                                   : AccessibilityBusState::unavailable);
    }
    void onReadFailed(const QDBusError&) { shared_.take(AccessibilityBusState::unavailable); }
    void onPropertiesChanged(const QDBusMessage& change) {
        const QVariantList arguments = change.arguments();
        if (arguments.size() < 2 || arguments[0].toString() != kStatusInterface) return;
        QVariantMap changed;
        arguments[1].value<QDBusArgument>() >> changed;
        if (const auto value = changed.constFind(QString(kIsEnabledProperty)); value != changed.cend())
            shared_.take(stateOf(*value));
        else if (arguments.size() > 2 && arguments[2].toStringList().contains(QString(kIsEnabledProperty)))
            shared_.read();
    }

private:
    AtspiStatusFollower::Shared& shared_;
};

void AtspiStatusFollower::Shared::read() {
    QDBusMessage call = QDBusMessage::createMethodCall(QString(kA11yBusService), QString(kA11yBusPath),
                                                       QString(kPropertiesInterface), QString(kGetMethod));
    call << QString(kStatusInterface) << QString(kIsEnabledProperty);
    if (!bus().callWithCallback(call, listener.get(), SLOT(onRead(QDBusMessage)), SLOT(onReadFailed(QDBusError)),
                                kReadTimeoutMs))
        take(AccessibilityBusState::unavailable);
}

AtspiStatusFollower::AtspiStatusFollower(Queue& main, std::optional<QString> sessionBusConnectionName)
    : shared_(std::make_shared<Shared>(main, std::move(sessionBusConnectionName))) {}

AtspiStatusFollower::~AtspiStatusFollower() {
    if (!shared_->listener) return;
    shared_->bus().disconnect(QString(kA11yBusService), QString(kA11yBusPath), QString(kPropertiesInterface),
                              QString(kPropertiesChanged), shared_->listener.get(),
                              SLOT(onPropertiesChanged(QDBusMessage)));
}

void AtspiStatusFollower::start() {
    if (shared_->started.exchange(true)) return;
    shared_->main.post([weak = std::weak_ptr<Shared>(shared_)] {
        const auto shared = weak.lock();
        if (!shared) return;
        const QDBusConnection bus = shared->bus();
        if (!bus.isConnected()) {
            shared->take(AccessibilityBusState::unavailable);
            return;
        }
        shared->listener = std::make_unique<Listener>(*shared);
        // Heard from the switch's owner whoever it is now or later.
        shared->bus().connect(QString(kA11yBusService), QString(kA11yBusPath), QString(kPropertiesInterface),
                              QString(kPropertiesChanged), shared->listener.get(),
                              SLOT(onPropertiesChanged(QDBusMessage)));
        shared->read();
    });
}

AccessibilityBusState AtspiStatusFollower::state() {
    start();
    return shared_->state.load();
}

Subscription AtspiStatusFollower::subscribe(Cb<AccessibilityBusState> changed) {
    Subscription subscription = shared_->subscribers.add(std::move(changed));
    start();
    return subscription;
}

bool AtspiStatusFollower::enable() {
    start();
    const bool enabled = AtspiStatus(shared_->connectionName).enable();
    if (enabled) shared_->take(AccessibilityBusState::on);
    return enabled;
}

}  // namespace platform::atspi

#include "AtspiStatusFollower.moc"
