#pragma once

#include "Platform/exec/Task.h"
#include "Platform/screens/Screen.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class ScreenFunctions;
class ScreenFunctionsState;
class WindowEventStateStore;
struct PointerState;

// With "avoidDockOverlap" on, keeps windows clear of the program's dock: a window that settles
// over the dock's edge is moved or shortened to the edge, the correction is verified once, and a
// window that keeps undoing it is left alone for a while. Main thread; its tasks hold it weakly.
class DockOverlapAvoidance : public QObject {
    Q_OBJECT

public:
    using Duration = std::chrono::nanoseconds;

    static constexpr double resizeCooldown = 1.0;  // seconds
    static constexpr Duration settleDelay{500'000'000};
    static constexpr Duration resizePreMoveDelay{120'000'000};
    static constexpr Duration resizeVerifyDelay{220'000'000};
    static constexpr Duration deferredRetryDelay{1'200'000'000};
    static constexpr int maxDeferredRetries = 2;
    static constexpr double fightReassertWindow = 15.0;
    static constexpr double fightStrikeWindow = 30.0;
    static constexpr int fightStrikeLimit = 3;
    static constexpr double fightBackoff = 60.0;

    // `pointer` is read for the held mouse buttons, which delay a check; `screenMemory` is the
    // screen functions' memory the docks' display keys come from.
    DockOverlapAvoidance(platform::Platform& platform, ScreenFunctionsState& screenMemory, quellarix::Quellarix& facade,
                         WindowEventStateStore& store, const PointerState& pointer);
    ~DockOverlapAvoidance() override;

    // The frame of the program's dock on each display (screen coordinates), keyed by the
    // display's stable identifier; the zero rectangle where a display shows no dock.
    const QHash<QString, QRectF>& dockScreenFrames() const { return dockScreenFrames_; }
    void setDockScreenFrame(const QString& displayKey, const QRectF& frame) { dockScreenFrames_[displayKey] = frame; }
    void setDockScreenFrames(QHash<QString, QRectF> frames) { dockScreenFrames_ = std::move(frames); }

    // With "avoidDockOverlap" on, checks every tracked window that is neither minimized nor hidden.
    void update();
    platform::Task<void> runPass();
    void scheduleCheck(quint32 windowID, std::optional<Duration> delay = std::nullopt,
                       std::optional<int> retriesRemaining = std::nullopt);
    // True when a deferred retry is wanted.
    platform::Task<bool> correct(quellarix::CapturedWindow window);
    std::optional<platform::Screen> targetScreen(std::optional<quint32> owningDisplayID,
                                                 const QRectF& windowFrame) const;
    // Forgets everything about a window that is gone.
    void clearWindow(quint32 windowID);
    // Stops pending checks and forgets the rule's memory (the last observed bounds stay).
    void reset();
    bool passesResizeCooldown(quint32 windowID, QSizeF size) const;
    void recordRecentResize(quint32 windowID, QSizeF size);
    void recordFightStrike(quint32 windowID, const QString& reason);
    bool isInFightBackoff(quint32 windowID);
    // True when the correction did not hold and a retry is wanted.
    platform::Task<bool> verifyCorrection(quellarix::CapturedWindow window, platform::Screen expectedScreen,
                                          QPointF targetOrigin, QSizeF targetSize);

    // Position, 0.12 s pause, position again, then size; failures swallowed (a failed second
    // move skips the resize).
    static platform::Task<void> applyFrame(quellarix::CapturedWindow window, QPointF origin, QSizeF size);
    static bool framesMatch(const QRectF& a, const QRectF& b, double tolerance);

private:
    ScreenFunctions screenFunctions() const;
    QString screenDescription(const platform::Screen& screen, std::optional<quint32> owningDisplayID,
                              const QRectF& frame) const;

    static platform::Task<void> runCheck(QPointer<DockOverlapAvoidance> self, quint32 windowID, quint64 generation,
                                         Duration delay, int retriesRemaining);
    static platform::Task<void> passTask(QPointer<DockOverlapAvoidance> self);

    platform::Platform& platform_;
    ScreenFunctionsState& screenMemory_;
    quellarix::Quellarix& facade_;
    WindowEventStateStore& store_;
    const PointerState& pointer_;
    QHash<QString, QRectF> dockScreenFrames_;
};

}  // namespace varomint
