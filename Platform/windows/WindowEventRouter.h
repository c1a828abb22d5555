#pragma once

#include "Platform/windows/OwnWindows.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRegion>

class QMouseEvent;
class QWindow;

namespace platform {

class Clock;

// Pointer events on their way to our windows: each window's input region and event filter, as
// an application-wide event filter that sees the events at the window, before Qt hands them to
// the view under the pointer. A relocated copy is sent to the window in the event's place.
// Main thread.
class WindowEventRouter final : public QObject {
public:
    explicit WindowEventRouter(const Clock& clock);
    ~WindowEventRouter() override;

    void setFilter(QWidget* window, OwnWindows::EventFilter filter);
    void setInputRegion(QWidget* window, const QRegion& region);
    QRegion inputRegion(const QWidget* window) const;

    // The event a Qt mouse event on `window` is, in its window's coordinates; nothing for an
    // event that is not one of the pointer events filtered here.
    std::optional<WindowEvent> windowEvent(const QWidget* window, const QMouseEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> window;
        OwnWindows::EventFilter filter;
        QRegion inputRegion;
        // A press inside the region holds the pointer until its last button is released.
        bool grabbed = false;
        // The last press's answer, for the double-click event Qt adds after a second press.
        EventDisposition lastPress = EventDisposition::forward();
    };
    struct Click {
        qint64 buttonNumber = -1;
        double at = 0;
        QPointF where;
        qint64 count = 0;
    };

    Entry* entryFor(QObject* watched);
    void track(QWidget* window);
    void forgetIfIdle(const QWidget* window);
    bool deliverRelocated(QWindow* target, const QWidget* window, const QMouseEvent& event, QPointF locationInWindow);
    qint64 clickCount(qint64 buttonNumber, double now, QPointF where);

    const Clock& clock_;
    QHash<const QWidget*, Entry> entries_;
    Click lastClick_;
    // The copy being delivered passes without its filter.
    bool delivering_ = false;
    bool installed_ = false;
};

}  // namespace platform
