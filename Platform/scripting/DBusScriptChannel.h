#pragma once

#include "Platform/scripting/ScriptChannel.h"

namespace platform {

// The script channel on a D-Bus connection (the session bus: only the user's own processes
// can reach it): a well-known name and one object whose methods are the interface's.
class DBusScriptChannel final : public ScriptChannel {
public:
    // `connectionName`: a connected QDBusConnection's name; empty: the session bus.
    explicit DBusScriptChannel(QString connectionName = {});

    Subscription open(const ScriptInterface& interface, Handler handler) override;

private:
    const QString connectionName_;
};

}  // namespace platform
