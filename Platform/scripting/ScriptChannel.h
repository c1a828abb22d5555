#pragma once

#include "Platform/core/Subscription.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <variant>

namespace platform {

// One method of the program's script interface and the argument types it takes, in D-Bus
// signature letters ("v" for one value, "a{sv}" for named values).
struct ScriptMethod {
    QString name;
    QStringList argumentSignatures;
};

// What the program offers scripts: where it is found and the methods it answers.
struct ScriptInterface {
    QString serviceName;
    QString objectPath;
    QString interfaceName;
    QString introspectionXml;  // the interface element(s) the bus shows for the object
    QList<ScriptMethod> methods;
};

// One incoming call. A single value arrives as itself (text, number, boolean; anything else
// as whatever the channel makes of it); named values arrive as a QVariantMap of such values.
struct ScriptCall {
    QString method;
    QVariantList arguments;
};

// A failed call: the error's name on the channel and the message the caller reads.
struct ScriptFault {
    QString errorName;
    QString message;
};

using ScriptReply = std::variant<QString, ScriptFault>;

// The inbound channel through which scripts send the program commands, one call at a time. A
// call that names no method of the interface, or gives arguments of other types, is refused by
// the channel without reaching the handler.
class ScriptChannel {
public:
    using Handler = std::function<ScriptReply(const ScriptCall&)>;

    virtual ~ScriptChannel() = default;

    // Offers `interface` until the subscription ends (while another instance holds the name,
    // once it lets go); an inactive subscription when there is no bus or the object cannot be
    // offered.
    virtual Subscription open(const ScriptInterface& interface, Handler handler) = 0;
};

// No channel: nothing can reach the program.
class NoScriptChannel final : public ScriptChannel {
public:
    Subscription open(const ScriptInterface&, Handler) override { return {}; }
};

}  // namespace platform
