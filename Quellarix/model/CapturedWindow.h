#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/ManipulationQueue.h"
#include "Quellarix/model/WindowFillArea.h"
#include "Quellarix/model/WindowOperationError.h"

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>
#include <optional>

namespace platform {
struct Screen;
}

namespace quellarix {

// One window of another application as the library last saw it. A value: copies share the
// image and the accessibility elements, and changing a copy's flags never touches the stored
// one. Equal when id, owner pid and window element are equal; hashed by id alone.
struct CapturedWindow {
    quint32 id = 0;
    std::optional<QString> title;
    std::optional<QString> ownerBundleID;
    qint32 ownerPID = 0;
    QRectF bounds;  // window-server coordinates (top left, y down), as read when built
    bool isMinimized = false;
    bool isFullscreen = false;
    bool isOwnerHidden = false;
    bool isVisible = false;
    std::optional<quint32> owningDisplayID;
    std::optional<qint64> desktopSpace;
    QDateTime lastInteractionTime;
    QDateTime creationTime;  // first seen; kept across re-discoveries
    std::optional<QImage> cachedPreview;
    std::optional<QDateTime> previewTimestamp;
    platform::AXElement axElement;
    platform::AXElement appAxElement;
    std::optional<platform::AXElement> closeButton;
    std::optional<QString> subrole;

    bool operator==(const CapturedWindow& other) const {
        return id == other.id && ownerPID == other.ownerPID && axElement == other.axElement;
    }

    // A copy with another creation time; everything else, preview included, carried over.
    CapturedWindow withCreationTime(const QDateTime& time) const;
    // The running application with ownerPID, looked up on every call; null when none runs.
    platform::RunningApplicationRef ownerApplication() const;

    // --- Operations. Each runs its accessibility work on "com.quellarix.axManipulation" and
    // resumes the caller on the main queue. The flag-changing ones set the flag on this copy
    // only after the work succeeded; this copy must outlive the await. ---
    platform::Task<WindowOperationResult<>> focus();
    platform::Task<WindowOperationResult<>> close();
    platform::Task<WindowOperationResult<>> minimize();
    platform::Task<WindowOperationResult<>> restore();
    platform::Task<WindowOperationResult<bool>> toggleMinimize();
    platform::Task<WindowOperationResult<>> hideOwner();
    platform::Task<WindowOperationResult<>> unhideOwner();
    platform::Task<WindowOperationResult<bool>> toggleOwnerHidden();
    platform::Task<WindowOperationResult<>> enterFullScreen();
    platform::Task<WindowOperationResult<>> exitFullScreen();
    platform::Task<WindowOperationResult<>> toggleFullScreen();

    // Asks the owning application to quit (force-terminates it when `force` is set) and returns
    // at once; the outcome is not reported. Nothing when no application runs with ownerPID.
    void quitOwner(bool force) const;

    // --- Synchronous pieces, for callers that run them on the manipulation queue themselves ---
    // Minimizes through the minimize button when there is one, else through "AXMinimized";
    // restores through "AXMinimized".
    [[nodiscard]] static WindowOperationResult<> setMinimized(const platform::AXElement& window, bool minimized);
    // Sets "AXHidden" on the application element.
    [[nodiscard]] static WindowOperationResult<> setOwnerHidden(const platform::AXElement& application, bool hidden);

    // Runs `work` on "com.quellarix.axManipulation" and yields its result. Name the callable
    // before awaiting it.
    template <typename F>
    static platform::Task<std::invoke_result_t<F&>> offMain(F work) {
        return ManipulationQueue::offMain(std::move(work));
    }

    // --- Placement (no field changes: bounds stay as read until rediscovered). Points are in
    // accessibility coordinates (top left, y down); frames in screen coordinates. ---
    platform::Task<WindowOperationResult<>> setPosition(QPointF position);
    platform::Task<WindowOperationResult<>> setSize(QSizeF size);
    platform::Task<WindowOperationResult<>> setPositionAndSize(QPointF position, QSizeF size);
    platform::Task<WindowOperationResult<>> setFrame(QRectF frame);
    platform::Task<WindowOperationResult<>> fill(WindowFillArea area, std::optional<platform::Screen> screen);
};

}  // namespace quellarix

template <>
struct std::hash<quellarix::CapturedWindow> {
    std::size_t operator()(const quellarix::CapturedWindow& w) const noexcept { return std::hash<quint32>{}(w.id); }
};

inline std::size_t qHash(const quellarix::CapturedWindow& w, std::size_t seed = 0) noexcept {
    return qHash(w.id, seed);
}
