#include "Platform/x11/X11Connection.h"

#include "Platform/exec/ThreadName.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/res.h>
#include <xcb/shm.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::x11 {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The event code of an extension, or -1 when the server lacks it.
int eventBaseOf(xcb_connection_t* c, xcb_extension_t* extension) {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, extension);
    return data && data->present ? data->first_event : -1;
}

}  // namespace

std::expected<std::unique_ptr<X11Connection>, QString> X11Connection::open(const QString& displayName, RootEvents rootEvents,
                                                                           WindowManager windowManager) {
    std::unique_ptr<X11Connection> self(new X11Connection);
    self->displayName_ = displayName;
    const QByteArray name = displayName.toLocal8Bit();
    self->connection_ = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &self->screenNumber_);
    if (xcb_connection_has_error(self->connection_))
        return std::unexpected(QStringLiteral("cannot connect to the X display %1")
                                   .arg(displayName.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayName));
    xcb_connection_t* c = self->connection_;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < self->screenNumber_ && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return std::unexpected(QStringLiteral("the X display has no screen %1").arg(self->screenNumber_));
    self->screen_ = screens.data;

    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c, &self->ewmh_);
    if (!xcb_ewmh_init_atoms_replies(&self->ewmh_, cookies, nullptr))
        return std::unexpected(QStringLiteral("cannot read the window manager's atoms"));
    self->ewmhReady_ = true;

    if (const std::optional<QString> missing = self->readWindowManager();
        missing && windowManager == WindowManager::required)
        return std::unexpected(*missing);

    // Extensions: each is optional; the capture and screen code check for theirs.
    xcb_prefetch_extension_data(c, &xcb_composite_id);
    xcb_prefetch_extension_data(c, &xcb_damage_id);
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    xcb_prefetch_extension_data(c, &xcb_res_id);
    xcb_prefetch_extension_data(c, &xcb_shm_id);
    xcb_prefetch_extension_data(c, &xcb_xfixes_id);
    xcb_prefetch_extension_data(c, &xcb_input_id);
    if (eventBaseOf(c, &xcb_composite_id) >= 0) {
        if (const auto v = own(xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
            v && (v->major_version > 0 || v->minor_version >= 2))
            self->compositeEvent_ = eventBaseOf(c, &xcb_composite_id);
    }
    if (eventBaseOf(c, &xcb_xfixes_id) >= 0 &&
        own(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr)))
        self->xfixesEvent_ = eventBaseOf(c, &xcb_xfixes_id);
    if (eventBaseOf(c, &xcb_damage_id) >= 0 &&
        own(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr)))
        self->damageEvent_ = eventBaseOf(c, &xcb_damage_id);
    if (eventBaseOf(c, &xcb_randr_id) >= 0 &&
        own(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr)))
        self->randrEvent_ = eventBaseOf(c, &xcb_randr_id);
    if (const auto* res = xcb_get_extension_data(c, &xcb_res_id); res && res->present)
        self->hasRes_ = bool(own(xcb_res_query_version_reply(c, xcb_res_query_version(c, 1, 2), nullptr)));
    if (const auto* input = xcb_get_extension_data(c, &xcb_input_id); input && input->present) {
        if (const auto v = own(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
            v && (v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 2)))
            self->xinputOpcode_ = input->major_opcode;
    }
    if (const auto* shm = xcb_get_extension_data(c, &xcb_shm_id); shm && shm->present)
        self->hasShm_ = bool(own(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr)));

    // Queried by name: nothing here speaks the extension's requests.
    {
        static constexpr char kXTest[] = "XTEST";
        const auto xtest = own(xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kXTest - 1, kXTest), nullptr));
        self->hasXTest_ = xtest && xtest->present;
    }

    // Root events: the client list, the active window, desktops, frames coming and going.
    if (rootEvents == RootEvents::desktop) {
        const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, self->root(), XCB_CW_EVENT_MASK, &rootMask);
    }
    if (self->hasRandr() && rootEvents == RootEvents::desktop)
        xcb_randr_select_input(c, self->root(),
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE);
    self->wakeWindow_ = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self->wakeWindow_, self->root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    self->wakeAtom_ = self->atom("_VAROMINT_WAKE");
    xcb_flush(c);
    return self;
}

// Reads the window manager's name and the hints it supports; why no window manager can be
// followed, when none can.
std::optional<QString> X11Connection::readWindowManager() {
    // An EWMH window manager names a check window that names itself back.
    xcb_window_t check = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, root()),
                                                &check, nullptr) ||
        check == XCB_NONE)
        return QStringLiteral("no EWMH window manager runs on the X display");
    xcb_window_t echoed = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, check),
                                                &echoed, nullptr) ||
        echoed != check)
        return QStringLiteral("the window manager's check window is stale");
    xcb_ewmh_get_utf8_strings_reply_t wmName{};
    if (xcb_ewmh_get_wm_name_reply(&ewmh_, xcb_ewmh_get_wm_name(&ewmh_, check), &wmName, nullptr)) {
        windowManagerName_ = QString::fromUtf8(wmName.strings, int(wmName.strings_len));
        xcb_ewmh_get_utf8_strings_reply_wipe(&wmName);
    }
    xcb_ewmh_get_atoms_reply_t supported{};
    if (xcb_ewmh_get_supported_reply(&ewmh_, xcb_ewmh_get_supported(&ewmh_, screenNumber_), &supported,
                                     nullptr)) {
        supported_.assign(supported.atoms, supported.atoms + supported.atoms_len);
        xcb_ewmh_get_atoms_reply_wipe(&supported);
    }
    if (!supports(ewmh_._NET_CLIENT_LIST_STACKING) && !supports(ewmh_._NET_CLIENT_LIST))
        return QStringLiteral("the window manager publishes no client list");
    return std::nullopt;
}

X11Connection::~X11Connection() {
    stop();
    if (ewmhReady_) xcb_ewmh_connection_wipe(&ewmh_);
    if (connection_) xcb_disconnect(connection_);
}

void X11Connection::stop() {
    stopping_.store(true, std::memory_order_release);
    if (thread_.joinable()) {
        if (!isLost()) {
            xcb_client_message_event_t wake{};
            wake.response_type = XCB_CLIENT_MESSAGE;
            wake.format = 32;
            wake.window = wakeWindow_;
            wake.type = wakeAtom_;
            xcb_send_event(connection_, 0, wakeWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&wake));
            xcb_flush(connection_);
        }
        thread_.join();
    }
}

bool X11Connection::supports(xcb_atom_t atom) const { return std::ranges::find(supported_, atom) != supported_.end(); }

xcb_atom_t X11Connection::atom(const char* name) {
    {
        std::lock_guard lock(atomMutex_);
        if (const auto it = atoms_.find(name); it != atoms_.end()) return it->second;
    }
    const auto reply = own(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name),
                                                 nullptr));
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::lock_guard lock(atomMutex_);
    if (value != XCB_NONE) atoms_.emplace(name, value);
    return value;
}

void X11Connection::start() {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

bool X11Connection::selectRawEvents(std::uint32_t mask) {
    if (!hasXInput2() || isLost()) return false;
    std::lock_guard lock(rawMaskMutex_);
    if ((rawMask_ | mask) == rawMask_) return true;
    rawMask_ |= mask;
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, rawMask_};
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(connection_, root(), 1, &selection.head);
    if (const auto error = own(xcb_request_check(connection_, cookie))) {
        rawMask_ &= ~mask;
        return false;
    }
    return true;
}

void X11Connection::flush() {
    if (!isLost()) xcb_flush(connection_);
}

void X11Connection::run() {
    nameCurrentThread(u"x11-events");
    while (true) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection_);
        if (!event) {
            if (!stopping_.load(std::memory_order_acquire) || xcb_connection_has_error(connection_)) markLost();
            return;
        }
        const auto owned = own(event);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<xcb_client_message_event_t*>(event)->window == wakeWindow_ &&
            stopping_.load(std::memory_order_acquire))
            return;
        if (type != 0) events_.notify(event);  // 0: an error of a request nobody checked
        {
            std::lock_guard lock(waitMutex_);
            ++eventSerial_;
        }
        waitCondition_.notify_all();
    }
}

void X11Connection::markLost() {
    if (lost_flag_.exchange(true, std::memory_order_acq_rel)) return;
    lost_.notify();
    waitCondition_.notify_all();
}

bool X11Connection::waitFor(const std::function<bool()>& done, Duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        quint64 seen = 0;
        {
            std::lock_guard lock(waitMutex_);
            seen = eventSerial_;
        }
        if (done()) return true;
        if (isLost()) return false;
        std::unique_lock lock(waitMutex_);
        if (!waitCondition_.wait_until(lock, deadline, [&] { return eventSerial_ != seen || isLost(); })) return done();
    }
}

}  // namespace platform::x11
