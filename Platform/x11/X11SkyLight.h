#pragma once

#include "Platform/core/Types.h"
#include "Platform/skylight/SkyLight.h"

#include <functional>
#include <memory>

namespace platform {
class Executor;
}

namespace platform::x11 {

class X11Session;

// Spaces over EWMH desktops: desktop n is space n + 1 on one managed display (desktops span
// every monitor); windows move between them through _NET_WM_DESKTOP. There are no private
// spaces: their entry points and classes are reported missing. The window-added/removed
// connection notifications follow the windows' desktops, on the queue "platform.x11.events".
// Thread-safe.
class X11SkyLight final : public SkyLight {
public:
    // `displayIdentifier` names the primary display as the screens area does.
    X11SkyLight(std::shared_ptr<X11Session> session, Executor& executor, std::function<QString()> displayIdentifier);
    ~X11SkyLight() override;

    bool open(const QString& path) override;
    bool hasSymbol(const QString& name) override;
    void SLPSSetFrontProcessWithOptions(const ProcessSerialNumber& psn, quint32 window, quint32 mode) override;
    void SLPSPostEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) override;
    quint64 SLSSpaceCreate(qint32, qint32, qint32) override { return 0; }
    void SLSSpaceSetAbsoluteLevel(qint32, quint64, qint32) override {}
    void SLSShowSpaces(qint32 connection, const QList<quint64>& spaces) override;
    Value SLSCopyWindowsWithOptionsAndTags(qint32 connection, qint32 owner, const QList<quint64>& spaces, quint32 options,
                                           quint64& setTags, quint64& clearTags) override;
    Value SLSCopyManagedDisplaySpaces(qint32 connection) override;
    void SLSSpaceAddWindowsAndRemoveFromSpaces(qint32 connection, quint64 space, const QList<quint32>& windows,
                                               quint32 options) override;
    CGError SLSRegisterConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event, std::uintptr_t context) override;
    CGError SLSRemoveConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event, std::uintptr_t context) override;
    std::shared_ptr<BridgedOperation> makeOperation(const QString& className, const QString& initializer,
                                                    const QVariantList& arguments) override;
    // "com.apple.showdesktop.awake" asks the window manager to toggle _NET_SHOWING_DESKTOP;
    // other notifications have no Linux meaning.
    void CoreDockSendNotification(const QString& notification) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::x11
