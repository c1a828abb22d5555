#include "Platform/x11/X11Pasteboard.h"

#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"

#include <xcb/xfixes.h>

namespace platform::x11 {

X11Pasteboard::X11Pasteboard(std::shared_ptr<X11Session> session) : session_(std::move(session)) {
    X11Connection& connection = session_->connection();
    if (connection.isLost() || !connection.hasXFixes()) return;
    const xcb_atom_t selection = connection.atom("XdndSelection");
    if (selection == XCB_NONE) return;
    const int notify = connection.xfixesEventBase() + XCB_XFIXES_SELECTION_NOTIFY;
    // The event thread holds the count itself, so a delivery under way outlives this object.
    events_ = connection.onEvent([count = dragCounter(), notify, selection](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != notify) return;
        const auto* event = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(e);
        if (event->selection == selection && event->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
            event->owner != XCB_NONE)
            count->fetch_add(1, std::memory_order_acq_rel);
    });
    xcb_xfixes_select_selection_input(connection.xcb(), connection.root(), selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    xcb_flush(connection.xcb());
}

X11Pasteboard::~X11Pasteboard() { events_.cancel(); }

}  // namespace platform::x11
