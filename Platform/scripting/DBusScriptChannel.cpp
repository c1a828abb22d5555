#include "Platform/scripting/DBusScriptChannel.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <memory>

namespace platform {

namespace {

const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString kUnknownInterface = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

// A value as the handler sees it: variants opened, named values as a map of opened values.
QVariant opened(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) return opened(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == u"a{sv}") return opened(qdbus_cast<QVariantMap>(argument));
        return value;  // another structure: no text, and no number
    }
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map;
        const QVariantMap given = value.toMap();
        for (auto it = given.cbegin(); it != given.cend(); ++it) map.insert(it.key(), opened(it.value()));
        return map;
    }
    return value;
}

class ScriptObject final : public QDBusVirtualObject {
public:
    ScriptObject(ScriptInterface interface, ScriptChannel::Handler handler)
        : interface_(std::move(interface)), handler_(std::move(handler)) {}

    QString introspect(const QString&) const override { return interface_.introspectionXml; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        connection.send(answer(message));
        return true;
    }

private:
    QDBusMessage answer(const QDBusMessage& message) const {
        if (message.interface() == kIntrospectable && message.member() == u"Introspect")
            return message.createReply(introspection());
        if (!message.interface().isEmpty() && message.interface() != interface_.interfaceName)
            return message.createErrorReply(kUnknownInterface,
                                            QStringLiteral("No interface \"%1\" here.").arg(message.interface()));
        const ScriptMethod* method = nullptr;
        for (const ScriptMethod& candidate : interface_.methods)
            if (candidate.name == message.member()) method = &candidate;
        if (!method)
            return message.createErrorReply(kUnknownMethod, QStringLiteral("No method \"%1\".").arg(message.member()));
        const QString expected = method->argumentSignatures.join(QString());
        if (message.signature() != expected)
            return message.createErrorReply(
                kInvalidArgs, QStringLiteral("%1 takes (%2), not (%3).").arg(method->name, expected, message.signature()));

        ScriptCall call{method->name, {}};
        for (const QVariant& argument : message.arguments()) call.arguments.append(opened(argument));
        const ScriptReply reply = handler_(call);
        if (const auto* text = std::get_if<QString>(&reply)) return message.createReply(*text);
        const auto& fault = std::get<ScriptFault>(reply);
        return message.createErrorReply(fault.errorName, fault.message);
    }

    QString introspection() const {
        return QStringLiteral("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                              "\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
                              "<interface name=\"org.freedesktop.DBus.Introspectable\"><method name=\"Introspect\">"
                              "<arg name=\"xml_data\" type=\"s\" direction=\"out\"/></method></interface>\n") +
               interface_.introspectionXml + QStringLiteral("\n</node>\n");
    }

    const ScriptInterface interface_;
    const ScriptChannel::Handler handler_;
};

}  // namespace

DBusScriptChannel::DBusScriptChannel(QString connectionName) : connectionName_(std::move(connectionName)) {}

Subscription DBusScriptChannel::open(const ScriptInterface& interface, Handler handler) {
    QDBusConnection bus = connectionName_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName_);
    if (!bus.isConnected()) return {};
    auto object = std::make_shared<ScriptObject>(interface, std::move(handler));
    if (!bus.registerVirtualObject(interface.objectPath, object.get())) return {};
    // An instance that replaces a running one waits in line for the name until that one has
    // let it go at quit.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim = bus.interface()->registerService(
        interface.serviceName, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!claim.isValid() || claim.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        bus.unregisterObject(interface.objectPath);
        return {};
    }
    const QString connectionName = bus.name();
    return Subscription(std::make_shared<Subscription::Token>(),
                        [connectionName, interface, object] {
                            QDBusConnection connection(connectionName);
                            connection.unregisterService(interface.serviceName);
                            connection.unregisterObject(interface.objectPath);
                        });
}

}  // namespace platform
