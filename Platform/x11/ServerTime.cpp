#include "Platform/x11/ServerTime.h"

#include "Platform/x11/XcbReply.h"

#include <QByteArrayView>

namespace platform::x11 {

xcb_sync_counter_t serverTimeCounter(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(c, &xcb_sync_id);
    if (!sync || !sync->present) return XCB_NONE;
    if (!xcbReply(xcb_sync_initialize_reply(c, xcb_sync_initialize(c, 3, 1), nullptr))) return XCB_NONE;
    const auto list = xcbReply(xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr));
    if (!list) return XCB_NONE;
    // On the wire a name follows the counter's 14 bytes at once; libxcb's name accessor skips the
    // C struct's 2 bytes of padding too, so the name is read where the wire has it.
    constexpr size_t kCounterHead = 14;
    for (auto it = xcb_sync_list_system_counters_counters_iterator(list.get()); it.rem; xcb_sync_systemcounter_next(&it))
        if (QByteArrayView(reinterpret_cast<const char*>(it.data) + kCounterHead, it.data->name_len) == "SERVERTIME")
            return it.data->counter;
    return XCB_NONE;
}

}  // namespace platform::x11
