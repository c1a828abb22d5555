#pragma once

namespace corvalle {

// The program's one way of restarting itself, filled in by the application. A restart whose new
// instance cannot be started tells the user so, and this instance keeps running. [main]
class SettingsRestart {
public:
    virtual ~SettingsRestart() = default;
    virtual void restart() = 0;
};

}  // namespace corvalle
