#include "Platform/atspi/AtspiClient.h"

#include "Platform/atspi/AtspiConstants.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace platform::atspi {

namespace {

constexpr qsizetype kMaxAddressLength = 4096;
constexpr qsizetype kMaxBusNameLength = 255;
constexpr qsizetype kMaxApplications = 4096;
constexpr qsizetype kMaxKnownProcesses = 4096;

int milliseconds(Duration timeout) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    return int(std::clamp<qint64>(ms, 1, 600'000));
}

QDBusMessage methodCall(const AtspiObject& object, QLatin1StringView interface, QLatin1StringView method) {
    return QDBusMessage::createMethodCall(object.busName, object.path, QString(interface), QString(method));
}

bool isTimeout(const QDBusMessage& reply) {
    const QString error = reply.errorName();
    return error == kNoReplyError || error == kTimeoutError || error == kTimedOutError;
}

bool isGone(const QDBusMessage& reply) {
    const QString error = reply.errorName();
    return error == kServiceUnknownError || error == kNameHasNoOwnerError || error == kUnknownObjectError;
}

// The one argument of a reply of signature `signature`; nothing for an error or another form.
std::optional<QVariant> onlyArgument(const QDBusMessage& reply, QLatin1StringView signature) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != signature || reply.arguments().size() != 1)
        return std::nullopt;
    return reply.arguments().constFirst();
}

// a(so), the first kMaxChildren entries; entries without a valid bus name are left out.
QList<AtspiObject> objectReferences(const QVariant& value, qsizetype limit) {
    QList<AtspiObject> out;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString busName;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> busName >> path;
        argument.endStructure();
        if (out.size() < limit && !busName.isEmpty() && busName.size() <= kMaxBusNameLength && !path.path().isEmpty())
            out.append({busName, path.path()});
    }
    argument.endArray();
    return out;
}

std::optional<quint32> uintArgument(const QDBusMessage& reply) {
    const auto value = onlyArgument(reply, QLatin1StringView("u"));
    if (!value) return std::nullopt;
    return value->toUInt();
}

std::optional<QString> stringArgument(const QDBusMessage& reply, qsizetype maxLength) {
    const auto value = onlyArgument(reply, QLatin1StringView("s"));
    if (!value) return std::nullopt;
    return value->toString().left(maxLength);
}

std::optional<QString> stringProperty(const QDBusMessage& reply, qsizetype maxLength) {
    const auto value = onlyArgument(reply, QLatin1StringView("v"));
    if (!value) return std::nullopt;
    const QVariant inner = value->value<QDBusVariant>().variant();
    if (inner.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    return inner.toString().left(maxLength);
}

std::optional<quint64> stateSet(const QDBusMessage& reply) {
    const auto value = onlyArgument(reply, QLatin1StringView("au"));
    if (!value) return std::nullopt;
    const QList<uint> words = qdbus_cast<QList<uint>>(value->value<QDBusArgument>());
    quint64 states = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(words.size(), 2); ++i) states |= quint64(words[i]) << (32 * i);
    return states;
}

QString uniqueConnectionName(QLatin1StringView kind) {
    static std::atomic<quint64> serial{0};
    return QStringLiteral("platform.atspi.%1.%2").arg(kind).arg(++serial);
}

}  // namespace

AtspiClient::AtspiClient(std::optional<QString> sessionBusConnectionName)
    : sessionBus_(std::move(sessionBusConnectionName)) {}

AtspiClient::~AtspiClient() {
    std::lock_guard lock(mutex_);
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
    if (!ownSessionBus_.isEmpty()) QDBusConnection::disconnectFromBus(ownSessionBus_);
}

std::optional<QString> AtspiClient::sessionConnection() {
    if (sessionBus_) {
        if (sessionBus_->isEmpty() || !QDBusConnection(*sessionBus_).isConnected()) return std::nullopt;
        return *sessionBus_;
    }
    std::lock_guard lock(mutex_);
    if (!ownSessionBus_.isEmpty()) {
        if (QDBusConnection(ownSessionBus_).isConnected()) return ownSessionBus_;
        QDBusConnection::disconnectFromBus(ownSessionBus_);
        ownSessionBus_.clear();
    }
    const QString name = uniqueConnectionName(QLatin1StringView("session"));
    if (!QDBusConnection::connectToBus(QDBusConnection::SessionBus, name).isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        return std::nullopt;
    }
    ownSessionBus_ = name;
    return name;
}

std::optional<QString> AtspiClient::connection(Duration timeout) {
    {
        std::lock_guard lock(mutex_);
        if (!connectionName_.isEmpty()) {
            if (QDBusConnection(connectionName_).isConnected()) return connectionName_;
            // The bus went; unique names and their processes went with it.
            QDBusConnection::disconnectFromBus(connectionName_);
            connectionName_.clear();
            pids_.clear();
        }
    }
    const std::optional<QString> sessionName = sessionConnection();
    if (!sessionName) return std::nullopt;
    const QDBusMessage reply = QDBusConnection(*sessionName).call(
        QDBusMessage::createMethodCall(QString(kA11yBusService), QString(kA11yBusPath), QString(kA11yBusInterface),
                                       QString(kGetAddressMethod)),
        QDBus::Block, milliseconds(timeout));
    const std::optional<QString> address = stringArgument(reply, kMaxAddressLength + 1);
    if (!address || address->isEmpty() || address->size() > kMaxAddressLength) return std::nullopt;

    const QString name = uniqueConnectionName(QLatin1StringView("a11y"));
    if (!QDBusConnection::connectToBus(*address, name).isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    // Another thread may have connected meanwhile: one connection is enough.
    if (!connectionName_.isEmpty()) {
        QDBusConnection::disconnectFromBus(name);
        return connectionName_;
    }
    connectionName_ = name;
    return name;
}

void AtspiClient::dropConnection(const QString& name) {
    std::lock_guard lock(mutex_);
    if (connectionName_ != name) return;
    QDBusConnection::disconnectFromBus(name);
    connectionName_.clear();
    pids_.clear();
}

std::expected<qint32, AtspiClient::Failure> AtspiClient::processOf(const QString& connectionName, const QString& busName,
                                                                   Duration timeout) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = pids_.constFind(busName); found != pids_.cend()) return *found;
    }
    const QDBusMessage reply = QDBusConnection(connectionName)
                                   .call(QDBusMessage::createMethodCall(QString(kBusDaemonService), QString(kBusDaemonPath),
                                                                        QString(kBusDaemonInterface),
                                                                        QString(kGetConnectionUnixProcessIDMethod))
                                             << busName,
                                         QDBus::Block, milliseconds(timeout));
    if (isTimeout(reply)) return std::unexpected(Failure::timedOut);
    const std::optional<quint32> pid = uintArgument(reply);
    if (!pid) return std::unexpected(Failure::gone);
    std::lock_guard lock(mutex_);
    if (pids_.size() >= kMaxKnownProcesses) pids_.clear();
    pids_.insert(busName, qint32(*pid));
    return qint32(*pid);
}

std::expected<AtspiObject, AtspiClient::Failure> AtspiClient::application(qint32 pid, Duration timeout) {
    const std::optional<QString> name = connection(timeout);
    if (!name) return std::unexpected(Failure::noBus);
    const QDBusConnection bus(*name);
    const QDBusMessage reply = bus.call(
        methodCall({QString(kRegistryService), QString(kRootPath)}, kAccessibleInterface, kGetChildrenMethod),
        QDBus::Block, milliseconds(timeout));
    if (isTimeout(reply)) return std::unexpected(Failure::timedOut);
    const std::optional<QVariant> list = onlyArgument(reply, QLatin1StringView("a(so)"));
    if (!list) {
        if (!bus.isConnected()) dropConnection(*name);
        return std::unexpected(Failure::noBus);
    }
    for (const AtspiObject& application : objectReferences(*list, kMaxApplications)) {
        const std::expected<qint32, Failure> owner = processOf(*name, application.busName, timeout);
        if (!owner && owner.error() == Failure::timedOut) return std::unexpected(Failure::timedOut);
        if (owner && *owner == pid) return application;
    }
    return std::unexpected(Failure::gone);
}

std::expected<QList<std::optional<AtspiNode>>, AtspiClient::Failure> AtspiClient::read(const QList<Request>& requests,
                                                                                      Duration timeout) {
    const std::optional<QString> address = connection(timeout);
    if (!address) return std::unexpected(Failure::noBus);
    const QDBusConnection bus(*address);
    const int ms = milliseconds(timeout);

    enum class Field { role, states, name, children, keyBinding };
    struct Pending {
        qsizetype request;
        Field field;
        QDBusPendingCall call;
    };
    std::vector<Pending> pending;
    pending.reserve(size_t(requests.size()) * 5);
    // All at once: the application answers them one after the other without waiting for us.
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        if (r.details) {
            pending.push_back({i, Field::role, bus.asyncCall(methodCall(r.object, kAccessibleInterface, kGetRoleMethod), ms)});
            pending.push_back(
                {i, Field::states, bus.asyncCall(methodCall(r.object, kAccessibleInterface, kGetStateMethod), ms)});
            pending.push_back({i, Field::name,
                               bus.asyncCall(methodCall(r.object, kPropertiesInterface, kGetMethod)
                                                 << QString(kAccessibleInterface) << QString(kNameProperty),
                                             ms)});
        }
        if (r.children)
            pending.push_back(
                {i, Field::children, bus.asyncCall(methodCall(r.object, kAccessibleInterface, kGetChildrenMethod), ms)});
        if (r.keyBinding)
            pending.push_back({i, Field::keyBinding,
                               bus.asyncCall(methodCall(r.object, kActionInterface, kGetKeyBindingMethod) << qint32(0), ms)});
    }

    QList<std::optional<AtspiNode>> out(requests.size(), AtspiNode{});
    for (Pending& p : pending) {
        p.call.waitForFinished();
        const QDBusMessage reply = p.call.reply();
        if (isTimeout(reply)) return std::unexpected(Failure::timedOut);
        std::optional<AtspiNode>& node = out[p.request];
        if (!node) continue;
        switch (p.field) {
        case Field::role:
            // The role decides whether the object is there at all.
            if (const auto role = uintArgument(reply)) node->role = *role;
            else node.reset();
            break;
        case Field::states: node->states = stateSet(reply).value_or(0); break;
        case Field::name: node->name = stringProperty(reply, kMaxNameLength).value_or(QString()); break;
        case Field::children:
            if (const auto list = onlyArgument(reply, QLatin1StringView("a(so)")))
                node->children = objectReferences(*list, kMaxChildren);
            else if (!requests[p.request].details && isGone(reply))
                node.reset();
            break;
        case Field::keyBinding: {
            // Objects without actions have no binding; a cut one would name another key.
            const QString binding = stringArgument(reply, kMaxKeyBindingLength + 1).value_or(QString());
            node->keyBinding = binding.size() <= kMaxKeyBindingLength ? binding : QString();
            break;
        }
        }
    }
    if (!bus.isConnected()) {
        dropConnection(*address);
        return std::unexpected(Failure::noBus);
    }
    return out;
}

std::expected<bool, AtspiClient::Failure> AtspiClient::doAction(const AtspiObject& object, qint32 index, Duration timeout) {
    const std::optional<QString> name = connection(timeout);
    if (!name) return std::unexpected(Failure::noBus);
    const QDBusMessage reply = QDBusConnection(*name).call(
        methodCall(object, kActionInterface, kDoActionMethod) << index, QDBus::Block, milliseconds(timeout));
    if (isTimeout(reply)) return std::unexpected(Failure::timedOut);
    if (isGone(reply)) return std::unexpected(Failure::gone);
    const std::optional<QVariant> done = onlyArgument(reply, QLatin1StringView("b"));
    if (!done) return std::unexpected(Failure::failed);
    return done->toBool();
}

}  // namespace platform::atspi
