#pragma once

#include "Platform/core/Value.h"
#include "Platform/windows/OwnWindows.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class Clock;
class Screens;
class WindowEventRouter;

// Our windows through Qt's window flags: a level above normal keeps the window on top, joining
// all spaces bypasses the window manager (shown on every desktop, never decorated or focused by
// it), a non-activating window is shown without activation, one that cannot become key never
// accepts focus, and one that ignores the mouse lets input pass through. Frames are flipped
// against the primary screen's height. Event filters and input regions act on the events Qt
// delivers to the window; tracking areas follow the view's enter, leave and move events.
class QtOwnWindows : public OwnWindows {
public:
    // `note` (may be empty) hears every outward effect, for the simulator's journal.
    using Note = std::function<void(const QString& kind, const ValueMap& fields)>;

    QtOwnWindows(Screens& screens, const Clock& clock, Note note = {});
    ~QtOwnWindows() override;

    void apply(QWidget* window, const WindowAttributes& attributes) override;
    WindowAttributes attributes(const QWidget* window) const override;
    void setFrame(QWidget* window, const QRectF& screenFrame) override;
    QRectF frame(const QWidget* window) const override;
    void orderFront(QWidget* window) override;
    void orderOut(QWidget* window) override;
    void orderBelow(QWidget* window, QWidget* relativeTo) override;
    void makeKey(QWidget* window) override;
    bool isKey(const QWidget* window) const override;
    bool isVisible(const QWidget* window) const override;
    quint32 windowNumber(QWidget* window) override;
    QList<QWidget*> orderedWindows() const override;
    void setEventFilter(QWidget* window, EventFilter filter) override;
    void setInputRegion(QWidget* window, const QRegion& region) override;
    QRegion inputRegion(const QWidget* window) const override;
    Subscription addTrackingArea(QWidget* view, const QRectF& rect, quint64 options, Cb<> entered,
                                 Cb<> exited) override;

protected:
    // The Qt window flags that carry `attributes`.
    virtual Qt::WindowFlags windowFlags(const WindowAttributes& attributes) const;
    // Runs when a window of ours is about to be mapped, its native window made: what Qt's flags
    // cannot say is told to the window system here.
    virtual void aboutToMap(QWidget* window);

    // Stacks `window` directly below `relativeTo` and shows it. Qt restacks only child widgets,
    // so here the order is only kept in the list; a window-system form stacks for real.
    virtual void placeBelow(QWidget* window, QWidget* relativeTo);

    // The primary display's height, against which screen frames are flipped.
    double primaryHeight() const;

private:
    void forgetGone();
    void record(const QString& kind, QWidget* window, ValueMap fields = {});
    void watch(QWidget* window);

    Screens& screens_;
    Note note_;
    QHash<const QWidget*, WindowAttributes> attributes_;
    // Frames of no size: the window system maps no empty window, so it stands at 1 x 1.
    QHash<const QWidget*, QRectF> emptyFrames_;
    QList<QPointer<QWidget>> order_;  // front to back
    QPointer<QWidget> key_;
    std::unique_ptr<WindowEventRouter> router_;
    class MapWatcher;
    std::unique_ptr<MapWatcher> mapWatcher_;
    // Receives the windows' destruction while this lives, and not after.
    QObject context_;
};

}  // namespace platform
