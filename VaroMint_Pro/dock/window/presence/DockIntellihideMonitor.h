#pragma once

#include "Platform/exec/TaskHandle.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// Intellihide: while auto-hide is on in the window-overlap mode, whether a window of another
// application overlaps the strip in which each display's dock stands. Keyed by the displays'
// stable identifiers. It owns no window source: the presence monitor scans the window list and
// hands the frames in; in return it hears, through onStateInvalidated, when the mode or a dock
// strip changed. One per running dock, shared by all dock windows. Main thread.
class DockIntellihideMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kOverlapChangedTag{"[Intellihide] overlap changed"};

    // Follows "enableAutoHide" and "dockAutoHideMode" from the first turn of the main queue on.
    explicit DockIntellihideMonitor(platform::Platform& platform, QObject* parent = nullptr);
    ~DockIntellihideMonitor() override;

    // A display without an entry is not overlapped.
    const QMap<QString, bool>& overlapByScreen() const { return overlapByScreen_; }
    bool overlaps(const QString& screenKey) const { return overlapByScreen_.value(screenKey, false); }
    // Auto-hide is on and its mode is the window-overlap one.
    bool isActive() const { return isActive_; }

    // The display's dock strip in screen coordinates (bottom-left origin); the zero rectangle
    // is no strip.
    void updateDockFrame(const QString& screenKey, const QRectF& frame);
    void removeScreen(const QString& screenKey);
    // Window frames in window-server coordinates, front to back; nothing while inactive.
    void recomputeIntellihideOverlap(const QList<QRectF>& windowFrames);
    // One handler at a time; called when isActive changes and when a strip changes while active.
    void setOnStateInvalidated(std::function<void()> handler) { onStateInvalidated_ = std::move(handler); }

signals:
    void overlapByScreenChanged();

private:
    friend struct IntellihideSettingsLoop;
    void applyAutoHideSettings();
    void invalidate() const;
    QList<std::pair<QString, QRectF>> dockFramesInWindowServerSpace() const;

    platform::Platform& platform_;
    QMap<QString, bool> overlapByScreen_;
    QMap<QString, QRectF> dockFramesByScreen_;
    platform::TaskHandle<void> settingsTask_;
    bool isActive_ = false;
    std::function<void()> onStateInvalidated_;
};

}  // namespace varomint
