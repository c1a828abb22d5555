#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QRegion>

#include <xcb/xcb.h>

class QWidget;

namespace platform::x11 {

// An invisible stand-in for part of one of our windows that takes the pointer but shows
// nothing: an X window of the InputOnly class over that part, just above the window. An opaque
// window cut to its shape takes the pointer only inside it, and where it is shaped it is drawn
// (black where nothing was painted); the stand-in takes the pointer there instead and hands
// its moves, entries and exits to the window as if they were its own. It shows while the
// window does, and follows its place. Main thread.
class X11PointerStandIn final : public QObject, public QAbstractNativeEventFilter {
public:
    X11PointerStandIn(xcb_connection_t* connection, QWidget* window);
    ~X11PointerStandIn() override;
    X11PointerStandIn(const X11PointerStandIn&) = delete;
    X11PointerStandIn& operator=(const X11PointerStandIn&) = delete;

    // The part, in the window's coordinates; empty: none.
    void setRegion(const QRegion& region);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void hand(QEvent& event);

    xcb_connection_t* const c_;
    QPointer<QWidget> window_;
    QRegion region_;
    xcb_window_t standIn_ = XCB_NONE;
    bool mapped_ = false;
};

}  // namespace platform::x11
