#include "Quellarix/windowserver/SkyLightConnectionNotifier.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <QtEndian>

#include <map>
#include <mutex>

namespace quellarix {

namespace {

constexpr qsizetype kWindowIDOffset = platform::kSLSNotificationWindowOffset;

// The handlers of the live notifiers, by token. A queued delivery holds its handler weakly,
// so a notifier released before the main queue runs it is not called.
struct Registry {
    std::mutex handlerLock;
    std::map<std::uintptr_t, std::shared_ptr<const SkyLightConnectionNotifier::Handler>> handlers;
    std::uintptr_t nextToken = 1;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

void removeHandler(std::uintptr_t token) {
    std::shared_ptr<const SkyLightConnectionNotifier::Handler> released;
    Registry& r = registry();
    std::lock_guard lock(r.handlerLock);
    if (const auto it = r.handlers.find(token); it != r.handlers.end()) {
        released = std::move(it->second);  // destroyed after the lock is released
        r.handlers.erase(it);
    }
}

}  // namespace

std::unique_ptr<SkyLightConnectionNotifier> SkyLightConnectionNotifier::create(const QList<SkyLightEvent>& events,
                                                                               Handler handler) {
    const qint32 connection = mainConnectionID();
    std::uintptr_t token = 0;
    {
        Registry& r = registry();
        std::lock_guard lock(r.handlerLock);
        token = r.nextToken++;
        r.handlers.emplace(token, std::make_shared<const Handler>(std::move(handler)));
    }
    QList<SkyLightEvent> registered;
    for (const SkyLightEvent event : events) {
        loadSkyLightSymbols();
        if (!SkyLightSymbols::current().SLSRegisterConnectionNotifyProc) continue;
        const platform::CGError status = platform::Platform::current().skyLight().SLSRegisterConnectionNotifyProc(
            connection, &SkyLightConnectionNotifier::dispatchNotification, toRaw(event), token);
        if (status == platform::CGError::success) registered.append(event);
    }
    if (registered.isEmpty()) {
        removeHandler(token);
        return nullptr;
    }
    return std::unique_ptr<SkyLightConnectionNotifier>(
        new SkyLightConnectionNotifier(token, connection, std::move(registered)));
}

SkyLightConnectionNotifier::SkyLightConnectionNotifier(std::uintptr_t token, qint32 connection,
                                                       QList<SkyLightEvent> registered)
    : token_(token), connection_(connection), registeredEvents_(std::move(registered)) {}

SkyLightConnectionNotifier::~SkyLightConnectionNotifier() {
    removeHandler(token_);
    for (const SkyLightEvent event : registeredEvents_) {
        loadSkyLightSymbols();
        if (!SkyLightSymbols::current().SLSRemoveConnectionNotifyProc) continue;
        platform::Platform::current().skyLight().SLSRemoveConnectionNotifyProc(
            connection_, &SkyLightConnectionNotifier::dispatchNotification, toRaw(event), token_);
    }
}

std::optional<quint32> SkyLightConnectionNotifier::windowID(const std::optional<QByteArray>& data) {
    if (!data || data->size() < kWindowIDOffset + qsizetype(sizeof(quint32))) return std::nullopt;
    return qFromLittleEndian<quint32>(data->constData() + kWindowIDOffset);
}

void SkyLightConnectionNotifier::dispatchNotification(std::uint32_t event, const void* data, std::uint32_t length,
                                                      std::uintptr_t context) {
    std::weak_ptr<const Handler> handler;
    {
        Registry& r = registry();
        std::lock_guard lock(r.handlerLock);
        const auto it = r.handlers.find(context);
        if (it == r.handlers.end()) return;
        handler = it->second;
    }
    const std::optional<SkyLightEvent> known = skyLightEventFromRaw(event);
    if (!known) return;
    std::optional<QByteArray> copy;
    if (data) copy = QByteArray(static_cast<const char*>(data), qsizetype(length));
    platform::Platform::current().executor().main().post([handler, kind = *known, copy = std::move(copy)] {
        if (const auto live = handler.lock()) (*live)(kind, copy);
    });
}

}  // namespace quellarix
