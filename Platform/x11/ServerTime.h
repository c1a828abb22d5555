#pragma once

#include <QtGlobal>

#include <xcb/sync.h>
#include <xcb/xcb.h>

namespace platform::x11 {

// The server's clock as a SYNC counter ("SERVERTIME", milliseconds) on `c`; none without the
// extension.
xcb_sync_counter_t serverTimeCounter(xcb_connection_t* c);

// A SYNC counter's 64-bit value as the protocol splits it, and back.
inline xcb_sync_int64_t syncValue(qint64 v) { return {qint32(v >> 32), quint32(v & 0xffffffff)}; }
inline qint64 fromSync(xcb_sync_int64_t v) { return (qint64(v.hi) << 32) | v.lo; }

}  // namespace platform::x11
