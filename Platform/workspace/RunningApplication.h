#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace platform {

class Queue;

// A running application as the workspace reports it (NSRunningApplication). One object per
// launch: a relaunch of the same program is a new object, so pointer identity is launch
// identity. Reads answer the current state; after termination they keep the last one.
// Thread-safe.
class RunningApplication {
public:
    // The observable properties (key-value observation).
    enum class Property { activationPolicy, isFinishedLaunching, isHidden, isActive, isTerminated };
    using ActivationPolicy = Application::ActivationPolicy;

    virtual ~RunningApplication() = default;

    virtual qint32 processIdentifier() const = 0;
    virtual std::optional<QString> bundleIdentifier() const = 0;
    virtual std::optional<QString> localizedName() const = 0;
    virtual std::optional<QUrl> bundleURL() const = 0;
    virtual QImage icon() const = 0;
    virtual ActivationPolicy activationPolicy() const = 0;
    virtual bool isFinishedLaunching() const = 0;
    virtual bool isTerminated() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isActive() const = 0;
    // When the application was launched, when the system reports it.
    virtual std::optional<QDateTime> launchDate() const { return std::nullopt; }

    // Requests; true when the request was made, not when it has taken effect.
    virtual bool hide() = 0;
    virtual bool unhide() = 0;
    virtual bool activate(quint32 options = 0) = 0;
    virtual bool terminate() = 0;
    virtual bool forceTerminate() = 0;

    // Calls back on `queue` after each change of the property.
    virtual Subscription observe(Property property, Queue& queue, Cb<> callback) = 0;
};

using RunningApplicationRef = std::shared_ptr<RunningApplication>;

// Activation options of RunningApplication::activate.
inline constexpr quint32 kActivateAllWindows = 1u << 0;
inline constexpr quint32 kActivateIgnoringOtherApps = 1u << 1;

}  // namespace platform
