#pragma once

namespace platform {

// The user's login session and the machine it runs on: locking the session's screen, restarting
// and powering off, as the login manager offers them. Each request is handed over and not
// followed: the login manager may still ask the user to authorise it, or refuse it. Each
// returns whether the request was taken. Thread-safe; a request may block its thread briefly,
// so it is never made on the main thread.
class LoginSession {
public:
    virtual ~LoginSession() = default;
    virtual bool lockScreen() = 0;
    virtual bool reboot() = 0;
    virtual bool powerOff() = 0;
};

}  // namespace platform
