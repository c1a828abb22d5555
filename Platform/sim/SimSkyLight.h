#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/sim/PrivateSpaceState.h"
#include "Platform/skylight/SkyLight.h"

#include <memory>

namespace platform {
class Executor;
}

namespace platform::sim {

class Desktop;

// SkyLight on the simulated desktop: it opens only at the framework's path and has the entry
// points and bridged operation classes of Platform/skylight/Constants.h; front-process and
// event-record calls are journalled and the focusing event record raises its window. Spaces,
// private ones included, live in the desktop's model, and the bridged operations act on it.
// Connection notifications follow the model: 1325 when a window joins a space (it opens, or
// moves), 1326 when it leaves one (it closes, its application ends, or it moves), 1327 then
// 1508 when the user opens Mission Control; all on the queue "platform.sim.events".
// Fault points "skylight.open", "skylight.symbol" (missing), "skylight.spaceCreate" (the new
// id reads 0), "skylight.bridgedClass" (missing: the class or its initializer),
// "skylight.bridgedMethod" (missing: performWithWMBridgeDelegate or spaceID) and
// "skylight.bridgedPerform" (fail: the perform call returns nothing).
class SimSkyLight final : public SkyLight {
public:
    static constexpr quint64 kFirstPrivateSpace = kFirstPrivateSpaceId;

    SimSkyLight(Desktop& desktop, Executor& executor);
    ~SimSkyLight() override;

    bool open(const QString& path) override;
    bool hasSymbol(const QString& name) override;

    void SLPSSetFrontProcessWithOptions(const ProcessSerialNumber& psn, quint32 window, quint32 mode) override;
    void SLPSPostEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) override;
    quint64 SLSSpaceCreate(qint32 connection, qint32 one, qint32 zero) override;
    void SLSSpaceSetAbsoluteLevel(qint32 connection, quint64 space, qint32 level) override;
    void SLSShowSpaces(qint32 connection, const QList<quint64>& spaces) override;
    Value SLSCopyWindowsWithOptionsAndTags(qint32 connection, qint32 owner, const QList<quint64>& spaces,
                                           quint32 options, quint64& setTags, quint64& clearTags) override;
    Value SLSCopyManagedDisplaySpaces(qint32 connection) override;
    void SLSSpaceAddWindowsAndRemoveFromSpaces(qint32 connection, quint64 space, const QList<quint32>& windows,
                                               quint32 options) override;
    CGError SLSRegisterConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                            std::uintptr_t context) override;
    CGError SLSRemoveConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                          std::uintptr_t context) override;
    std::shared_ptr<BridgedOperation> makeOperation(const QString& className, const QString& initializer,
                                                    const QVariantList& arguments) override;
    // Journalled as "skylight.dockNotification" with its "name".
    void CoreDockSendNotification(const QString& notification) override;

    // --- Driving ---
    // The level a private space was given; nothing for an unknown or destroyed space.
    std::optional<qint32> spaceLevel(quint64 space) const;
    // Whether a notify proc is registered for that event.
    bool hasNotifyProc(quint32 event) const;
    // Calls every proc registered for `event` with the window id as a LE uint32 at byte 8,
    // on the queue "platform.sim.events".
    void postWindowNotification(quint32 event, quint32 window);

private:
    struct State;
    std::shared_ptr<State> state_;
    Subscription desktopEvents_;
};

}  // namespace platform::sim
