#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The desktop's colour scheme as the XDG desktop portal's settings tell it
// ("org.freedesktop.appearance" "color-scheme"), followed as it changes. Asked without waiting:
// until the portal answers there is no scheme. [main]
class PortalColorScheme {
public:
    enum class Scheme { noPreference, dark, light };

    // `busConnectionName` names a connected QDBusConnection (the session bus's, or a test's);
    // empty: no portal. `changed` runs whenever scheme() changes.
    PortalColorScheme(QString busConnectionName, std::function<void()> changed);
    ~PortalColorScheme();
    PortalColorScheme(const PortalColorScheme&) = delete;
    PortalColorScheme& operator=(const PortalColorScheme&) = delete;

    // Nothing while the portal has not answered, or has no such setting.
    std::optional<Scheme> scheme() const { return scheme_; }

private:
    class Listener;
    void take(std::optional<Scheme> scheme);

    QString busConnectionName_;
    std::function<void()> changed_;
    std::optional<Scheme> scheme_;
    std::unique_ptr<Listener> listener_;
    bool listening_ = false;
};

}  // namespace platform
