#pragma once

#include "Platform/core/Types.h"
#include "Platform/windowserver/WindowServer.h"

#include <atomic>
#include <memory>

namespace platform {
class Executor;
}

namespace platform::sim {

class Desktop;

// The window server of the simulated desktop: the window list front to back (our own windows
// included), levels, titles, spaces of windows, captures drawn from each window's
// content.color, and the screen-capture grant from the privacy table. Posted events are
// journalled. Fault points "windowServer.*" (FaultPoints.h).
//
// `passTime` moves the virtual clock inside a call given a delay fault; makeSimPlatform
// passes the one it gives SimProcesses.
class SimWindowServer final : public WindowServer {
public:
    static constexpr qint32 kMainConnectionID = 0x2A03;

    SimWindowServer(Desktop& desktop, Executor& executor, Cb<Duration> passTime = {});
    ~SimWindowServer() override;

    Value copyWindowInfo(quint32 options, quint32 relativeToWindow) override;
    qint32 windowLevelForKey(qint32 key) override;
    bool preflightScreenCaptureAccess() override;
    bool requestScreenCaptureAccess() override;
    bool screenCaptureNeedsGrant() override { return needsGrant_.load(); }
    void setScreenCaptureNeedsGrant(bool needsGrant) { needsGrant_.store(needsGrant); }

    bool postKeyboardEvent(qint32 pid, quint16 keyCode, bool keyDown, quint64 flags) override;
    CGError warpMouseCursorPosition(QPointF point) override;

    qint32 mainConnectionID() override;
    CGError setConnectionProperty(qint32 connection, qint32 target, const QString& key, const Value& value) override;
    std::pair<CGError, qint32> getWindowLevel(qint32 connection, quint32 window) override;
    std::pair<CGError, Value> copyWindowProperty(qint32 connection, quint32 window, const QString& key) override;
    Value copySpacesForWindows(qint32 connection, quint32 mask, const QList<quint32>& windows) override;
    std::optional<QList<QImage>> hwCaptureWindowList(qint32 connection, const QList<quint32>& windows,
                                                     quint32 options) override;
    bool hasImageSetCachingFlags() override;
    void imageSetCachingFlags(const QImage& image, quint32 flags) override;

    std::optional<ProcessSerialNumber> getProcessForPID(qint32 pid) override;

    // --- Driving (tests) ---
    // From now on the window's info entry carries `value` under `key` (an absent value drops
    // the key), so a reader meets a malformed entry.
    void corruptInfo(quint32 window, const QString& key, const Value& value);
    void clearCorruptions();
    void setHasImageSetCachingFlags(bool has);

    // The capture options: at the display's scale, and at scale 1.
    static constexpr quint32 kCaptureBestResolution = 0x80900;
    static constexpr quint32 kCaptureNominalResolution = 0x80a00;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::atomic<bool> needsGrant_{true};
};

}  // namespace platform::sim
