#pragma once

#include "Quellarix/windowserver/SkyLightEvent.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quellarix {

// One handler for a chosen set of window-server connection notifications, registered through
// SkyLight and unregistered when the notifier is destroyed. The window server may call back on
// any thread; the handler always runs on the main queue, with a copy of the notification's data.
// Made and destroyed on the owner's thread (main).
class SkyLightConnectionNotifier {
public:
    using Handler = std::function<void(SkyLightEvent event, const std::optional<QByteArray>& data)>;

    // Nothing when no event could be registered (entry point missing or every call refused).
    static std::unique_ptr<SkyLightConnectionNotifier> create(const QList<SkyLightEvent>& events, Handler handler);
    ~SkyLightConnectionNotifier();
    SkyLightConnectionNotifier(const SkyLightConnectionNotifier&) = delete;
    SkyLightConnectionNotifier& operator=(const SkyLightConnectionNotifier&) = delete;

    // Process-unique, from 1 upwards; the context value the window server hands back.
    std::uintptr_t token() const { return token_; }
    qint32 connection() const { return connection_; }
    // The events whose registration succeeded, in the order asked for.
    const QList<SkyLightEvent>& registeredEvents() const { return registeredEvents_; }

    // The window of a space-membership notification: the little-endian 32-bit value at byte 8;
    // nothing when the data is shorter than 12 bytes.
    static std::optional<quint32> windowID(const std::optional<QByteArray>& data);

    // The one callback given to the window server for every notifier.
    static void dispatchNotification(std::uint32_t event, const void* data, std::uint32_t length,
                                     std::uintptr_t context);

private:
    SkyLightConnectionNotifier(std::uintptr_t token, qint32 connection, QList<SkyLightEvent> registered);

    const std::uintptr_t token_;
    const qint32 connection_;
    const QList<SkyLightEvent> registeredEvents_;
};

}  // namespace quellarix
