#pragma once

#include <xcb/sync.h>
#include <xcb/xcb.h>

namespace platform::x11 {

// The server's clock as a SYNC counter ("SERVERTIME", milliseconds) on `c`; none without the
// extension.
xcb_sync_counter_t serverTimeCounter(xcb_connection_t* c);

}  // namespace platform::x11
