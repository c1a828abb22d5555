#pragma once

#include "Platform/core/Value.h"
#include "Platform/windowserver/CGError.h"
#include "Platform/windowserver/ProcessSerialNumber.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

class BridgedOperation;

// The private SkyLight framework, opened at run time. Callers open it, then ask for each entry
// point with hasSymbol() before calling it; calling a missing entry point is a programming
// error. Thread-safe.
class SkyLight {
public:
    using NotifyProc = void (*)(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context);
    using EventRecord = std::array<std::uint8_t, 256>;

    virtual ~SkyLight() = default;

    // dlopen of the framework; false when it cannot be opened (a later call may try again).
    virtual bool open(const QString& path) = 0;
    // Whether the opened framework has the entry point of that name.
    virtual bool hasSymbol(const QString& name) = 0;

    virtual void SLPSSetFrontProcessWithOptions(const ProcessSerialNumber& psn, quint32 window, quint32 mode) = 0;
    virtual void SLPSPostEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) = 0;
    virtual quint64 SLSSpaceCreate(qint32 connection, qint32 one, qint32 zero) = 0;
    virtual void SLSSpaceSetAbsoluteLevel(qint32 connection, quint64 space, qint32 level) = 0;
    virtual void SLSShowSpaces(qint32 connection, const QList<quint64>& spaces) = 0;
    // A list of window numbers, or absent. The tag words are in-out, as in the system call.
    virtual Value SLSCopyWindowsWithOptionsAndTags(qint32 connection, qint32 owner, const QList<quint64>& spaces,
                                                   quint32 options, quint64& setTags, quint64& clearTags) = 0;
    // A list of per-display dictionaries, or absent.
    virtual Value SLSCopyManagedDisplaySpaces(qint32 connection) = 0;
    virtual void SLSSpaceAddWindowsAndRemoveFromSpaces(qint32 connection, quint64 space, const QList<quint32>& windows,
                                                       quint32 options) = 0;
    virtual CGError SLSRegisterConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                                    std::uintptr_t context) = 0;
    virtual CGError SLSRemoveConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                                  std::uintptr_t context) = 0;

    // Posts `notification` to the system Dock (CoreDockSendNotification, which needs no
    // open()): "com.apple.showdesktop.awake" toggles showing the desktop.
    virtual void CoreDockSendNotification(const QString& notification) = 0;

    // A bare instance of the bridged operation class `className` sent the initializer
    // `initializer` with `arguments` (numbers, lists of numbers, maps, as the initializer
    // takes them). Null when the class is missing or does not answer the initializer.
    virtual std::shared_ptr<BridgedOperation> makeOperation(const QString& className, const QString& initializer,
                                                            const QVariantList& arguments) = 0;
};

}  // namespace platform
