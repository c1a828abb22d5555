#include "Platform/x11/X11Clients.h"

#include "Platform/x11/ApplicationGroups.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/XcbReply.h"

#include <xcb/res.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstring>

namespace platform::x11 {

namespace {

// An ICCCM text property as its type says: UTF-8, compound text, or (STRING) the locale's
// encoding, which clients put there. In compound text the UTF-8 runs (ESC % G … ESC % @, as
// xterm writes them outside a UTF-8 locale) are decoded, other bytes are Latin-1, and other
// character-set switches are left out.
QString textProperty(const QByteArray& bytes, xcb_atom_t encoding, xcb_atom_t compoundText, xcb_atom_t utf8) {
    if (encoding == utf8) return QString::fromUtf8(bytes);
    if (encoding != compoundText) return QString::fromLocal8Bit(bytes);
    QString out;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (bytes.sliced(i).startsWith("\x1b%G")) {
            const qsizetype start = i + 3;
            qsizetype end = bytes.indexOf("\x1b%@", start);
            if (end < 0) end = bytes.size();
            out += QString::fromUtf8(bytes.sliced(start, end - start));
            i = std::min(bytes.size(), end + 3);
        } else if (bytes[i] == '\x1b') {
            // A designation of another set: ESC, intermediates (0x20-0x2f), a final byte.
            ++i;
            while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2f) ++i;
            ++i;
        } else {
            out += QChar(uchar(bytes[i]));
            ++i;
        }
    }
    return out;
}

QString utf8Property(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const auto reply = xcbReply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 8) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const auto reply = xcbReply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_window_t>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<quint32> cardinal(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const auto reply = xcbReply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
}

xcb_get_property_cookie_t getProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY) {
    return xcb_get_property(c, 0, w, atom, type, 0, 4096);
}

// The pid the X-Resource extension knows for the client owning `window`.
qint32 resourcePid(xcb_connection_t* c, xcb_window_t window) {
    xcb_res_client_id_spec_t wanted{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto reply = xcbReply(xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &wanted), nullptr));
    if (!reply) return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) || xcb_res_client_id_value_value_length(it.data) < 1)
            continue;
        return qint32(*xcb_res_client_id_value_value(it.data));
    }
    return 0;
}

constexpr uint32_t kClientEventMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

}  // namespace

X11Clients::X11Clients(X11Connection& connection, ApplicationGroups& groups) : connection_(connection), groups_(groups) {
    events_ = connection_.onEvent([this](const xcb_generic_event_t* event) { onEvent(event); });
    std::vector<ClientChange> ignored;
    for (const xcb_atom_t atom : {connection_.ewmh()->_NET_ACTIVE_WINDOW, connection_.ewmh()->_NET_CURRENT_DESKTOP,
                                  connection_.ewmh()->_NET_NUMBER_OF_DESKTOPS, connection_.ewmh()->_NET_DESKTOP_NAMES,
                                  connection_.ewmh()->_NET_WORKAREA})
        readRoot(atom, ignored);
    readClientList(ignored);
}

X11Clients::~X11Clients() { events_.cancel(); }

std::vector<ClientWindow> X11Clients::windows() const {
    std::lock_guard lock(mutex_);
    std::vector<ClientWindow> out;
    out.reserve(stacking_.size());
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
        if (const auto w = windows_.find(*it); w != windows_.end()) out.push_back(w->second);
    return out;
}

std::optional<ClientWindow> X11Clients::window(xcb_window_t id) const {
    std::lock_guard lock(mutex_);
    if (const auto it = windows_.find(id); it != windows_.end()) return it->second;
    return std::nullopt;
}

std::optional<ClientWindow> X11Clients::clientFor(xcb_window_t id) const {
    std::lock_guard lock(mutex_);
    if (const auto it = windows_.find(id); it != windows_.end()) return it->second;
    if (const auto f = frames_.find(id); f != frames_.end())
        if (const auto it = windows_.find(f->second); it != windows_.end()) return it->second;
    return std::nullopt;
}

std::vector<xcb_window_t> X11Clients::windowIdsOf(qint32 application) const {
    std::lock_guard lock(mutex_);
    std::vector<xcb_window_t> out;
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
        if (const auto w = windows_.find(*it); w != windows_.end() && w->second.application == application)
            out.push_back(*it);
    return out;
}

xcb_window_t X11Clients::activeWindow() const {
    std::lock_guard lock(mutex_);
    return root_.active;
}

quint32 X11Clients::currentDesktop() const {
    std::lock_guard lock(mutex_);
    return root_.currentDesktop;
}

quint32 X11Clients::desktopCount() const {
    std::lock_guard lock(mutex_);
    return root_.desktops;
}

QList<QString> X11Clients::desktopNames() const {
    std::lock_guard lock(mutex_);
    return root_.names;
}

QRect X11Clients::workArea() const {
    std::lock_guard lock(mutex_);
    return root_.workArea;
}

void X11Clients::refresh(xcb_window_t id) {
    std::vector<ClientChange> changes;
    readWindow(id, changes, false);
    notify(changes);
}

void X11Clients::notify(const std::vector<ClientChange>& changes) const {
    for (const ClientChange& change : changes) changes_.notify(change);
}

std::optional<ClientWindow> X11Clients::query(xcb_window_t id) const {
    xcb_connection_t* c = connection_.xcb();
    xcb_ewmh_connection_t* e = connection_.ewmh();
    ClientWindow w;
    w.id = id;
    // Every request first, then the answers: one round trip for the lot.
    const auto pidCookie = getProperty(c, id, e->_NET_WM_PID, XCB_ATOM_CARDINAL);
    const auto nameCookie = getProperty(c, id, e->_NET_WM_NAME, e->UTF8_STRING);
    const auto legacyNameCookie = xcb_icccm_get_wm_name(c, id);
    const auto stateCookie = xcb_ewmh_get_wm_state(e, id);
    const auto desktopCookie = getProperty(c, id, e->_NET_WM_DESKTOP, XCB_ATOM_CARDINAL);
    const auto typeCookie = xcb_ewmh_get_wm_window_type(e, id);
    const auto opacityCookie = getProperty(c, id, connection_.atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL);
    const auto classCookie = xcb_icccm_get_wm_class(c, id);
    const auto transientCookie = xcb_icccm_get_wm_transient_for(c, id);
    const auto geometryCookie = xcb_get_geometry(c, id);
    const auto translateCookie = xcb_translate_coordinates(c, id, connection_.root(), 0, 0);
    const auto attributesCookie = xcb_get_window_attributes(c, id);
    const auto treeCookie = xcb_query_tree(c, id);
    const auto hintsCookie = xcb_icccm_get_wm_hints(c, id);
    const auto protocolsCookie = xcb_icccm_get_wm_protocols(c, id, e->WM_PROTOCOLS);

    w.pid = qint32(cardinal(c, pidCookie).value_or(0));
    w.title = utf8Property(c, nameCookie);
    xcb_icccm_get_text_property_reply_t legacy{};
    if (xcb_icccm_get_wm_name_reply(c, legacyNameCookie, &legacy, nullptr)) {
        if (w.title.isEmpty())
            w.title = textProperty(QByteArray(legacy.name, int(legacy.name_len)), legacy.encoding,
                                   connection_.atom("COMPOUND_TEXT"), e->UTF8_STRING);
        xcb_icccm_get_text_property_reply_wipe(&legacy);
    }
    xcb_ewmh_get_atoms_reply_t state{};
    if (xcb_ewmh_get_wm_state_reply(e, stateCookie, &state, nullptr)) {
        for (uint32_t i = 0; i < state.atoms_len; ++i) {
            const xcb_atom_t a = state.atoms[i];
            if (a == e->_NET_WM_STATE_HIDDEN) w.hidden = true;
            else if (a == e->_NET_WM_STATE_FULLSCREEN) w.fullScreen = true;
            else if (a == e->_NET_WM_STATE_ABOVE) w.above = true;
            else if (a == e->_NET_WM_STATE_BELOW) w.below = true;
            else if (a == e->_NET_WM_STATE_MODAL) w.modal = true;
            else if (a == e->_NET_WM_STATE_SKIP_TASKBAR) w.skipTaskbar = true;
        }
        xcb_ewmh_get_atoms_reply_wipe(&state);
    }
    w.desktop = cardinal(c, desktopCookie).value_or(0);
    if (const auto opacity = cardinal(c, opacityCookie)) w.alpha = double(*opacity) / 0xFFFFFFFFu;
    xcb_ewmh_get_atoms_reply_t types{};
    if (xcb_ewmh_get_wm_window_type_reply(e, typeCookie, &types, nullptr)) {
        if (types.atoms_len > 0) w.type = types.atoms[0];
        xcb_ewmh_get_atoms_reply_wipe(&types);
    }
    xcb_icccm_get_wm_class_reply_t wmClass{};
    if (xcb_icccm_get_wm_class_reply(c, classCookie, &wmClass, nullptr)) {
        w.wmInstance = QString::fromLocal8Bit(wmClass.instance_name);
        w.wmClass = QString::fromLocal8Bit(wmClass.class_name);
        xcb_icccm_get_wm_class_reply_wipe(&wmClass);
    }
    xcb_icccm_wm_hints_t hints{};
    const bool refusesInput = xcb_icccm_get_wm_hints_reply(c, hintsCookie, &hints, nullptr) &&
                              (hints.flags & XCB_ICCCM_WM_HINT_INPUT) && !hints.input;
    bool takesFocus = false;
    xcb_icccm_get_wm_protocols_reply_t protocols{};
    if (xcb_icccm_get_wm_protocols_reply(c, protocolsCookie, &protocols, nullptr)) {
        const xcb_atom_t takeFocus = connection_.atom("WM_TAKE_FOCUS");
        for (uint32_t i = 0; i < protocols.atoms_len; ++i) takesFocus = takesFocus || protocols.atoms[i] == takeFocus;
        xcb_icccm_get_wm_protocols_reply_wipe(&protocols);
    }
    w.acceptsFocus = !refusesInput || takesFocus;
    xcb_window_t transient = XCB_NONE;
    if (xcb_icccm_get_wm_transient_for_reply(c, transientCookie, &transient, nullptr)) w.transientFor = transient;
    const auto geometry = xcbReply(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    const auto translated = xcbReply(xcb_translate_coordinates_reply(c, translateCookie, nullptr));
    if (geometry && translated) {
        w.bounds = QRect(translated->dst_x, translated->dst_y, geometry->width, geometry->height);
        w.depth = geometry->depth;
    }
    const auto attributes = xcbReply(xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    w.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    if (!attributes || !geometry || !translated) {
        // Destroyed meanwhile: the client list's next change removes it.
        xcbReply(xcb_query_tree_reply(c, treeCookie, nullptr));
        return std::nullopt;
    }

    // The frame: the ancestor whose parent is the root.
    w.frame = id;
    xcb_window_t parent = XCB_NONE;
    if (const auto tree = xcbReply(xcb_query_tree_reply(c, treeCookie, nullptr))) parent = tree->parent;
    for (int depth = 0; parent != XCB_NONE && parent != connection_.root() && depth < 8; ++depth) {
        w.frame = parent;
        const auto up = xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
        parent = up ? up->parent : XCB_NONE;
    }
    w.frameBounds = w.bounds;
    if (w.frame != id) {
        const auto fg = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w.frame), nullptr));
        if (fg) w.frameBounds = QRect(fg->x, fg->y, fg->width + 2 * fg->border_width, fg->height + 2 * fg->border_width);
    }
    if (w.pid == 0 && connection_.hasRes()) w.pid = resourcePid(c, id);
    w.application = groups_.applicationOf(w.pid, w.wmClass, w.wmInstance);
    return w;
}

void X11Clients::readWindow(xcb_window_t id, std::vector<ClientChange>& changes, bool created) {
    if (connection_.isLost()) return;
    std::optional<ClientWindow> queried = query(id);
    if (!queried) return;
    ClientWindow fresh = std::move(*queried);
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(id);
    if (it == windows_.end()) {
        if (!created) return;  // gone from the client list meanwhile
        frames_[fresh.frame] = id;
        changes.push_back({ClientChange::Kind::created, id, fresh.pid, fresh.application});
        windows_.emplace(id, std::move(fresh));
        return;
    }
    ClientWindow& old = it->second;
    using K = ClientChange::Kind;
    const auto add = [&](K kind, quint32 previous = 0) {
        ClientChange change{kind, id, fresh.pid, fresh.application};
        change.previous = previous;
        changes.push_back(change);
    };
    if (fresh.bounds.topLeft() != old.bounds.topLeft()) add(K::moved);
    if (fresh.bounds.size() != old.bounds.size()) add(K::resized);
    if (fresh.title != old.title) add(K::titleChanged);
    if (fresh.hidden != old.hidden) add(fresh.hidden ? K::minimized : K::deminiaturized);
    if (fresh.fullScreen != old.fullScreen) add(K::fullScreenChanged);
    if (fresh.desktop != old.desktop) add(K::desktopChanged, old.desktop);
    if (fresh.viewable != old.viewable) add(K::viewableChanged);
    if (fresh.frame != old.frame) {
        frames_.erase(old.frame);
        frames_[fresh.frame] = id;
    }
    old = std::move(fresh);
}

void X11Clients::readClientList(std::vector<ClientChange>& changes) {
    xcb_connection_t* c = connection_.xcb();
    xcb_ewmh_connection_t* e = connection_.ewmh();
    const xcb_atom_t listAtom =
        connection_.supports(e->_NET_CLIENT_LIST_STACKING) ? e->_NET_CLIENT_LIST_STACKING : e->_NET_CLIENT_LIST;
    std::vector<xcb_window_t> list = windowList(c, getProperty(c, connection_.root(), listAtom, XCB_ATOM_WINDOW));
    std::vector<xcb_window_t> added;
    std::vector<ClientWindow> removed;
    bool restacked = false;
    {
        std::lock_guard lock(mutex_);
        for (const xcb_window_t id : list)
            if (!windows_.contains(id)) added.push_back(id);
        for (const auto& [id, w] : windows_)
            if (std::ranges::find(list, id) == list.end()) removed.push_back(w);
        for (const ClientWindow& w : removed) {
            windows_.erase(w.id);
            frames_.erase(w.frame);
        }
        restacked = list != stacking_;
        stacking_ = list;
    }
    for (const ClientWindow& w : removed) changes.push_back({ClientChange::Kind::destroyed, w.id, w.pid, w.application});
    for (const xcb_window_t id : added) {
        xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &kClientEventMask);
        readWindow(id, changes, true);
    }
    if (restacked && added.empty() && removed.empty()) changes.push_back({ClientChange::Kind::stackingChanged});
}

void X11Clients::readRoot(xcb_atom_t atom, std::vector<ClientChange>& changes) {
    xcb_connection_t* c = connection_.xcb();
    xcb_ewmh_connection_t* e = connection_.ewmh();
    const xcb_window_t root = connection_.root();
    if (atom == e->_NET_ACTIVE_WINDOW) {
        const auto ids = windowList(c, getProperty(c, root, atom, XCB_ATOM_WINDOW));
        const xcb_window_t active = ids.empty() ? XCB_NONE : ids.front();
        std::lock_guard lock(mutex_);
        if (active == root_.active) return;
        ClientChange change{ClientChange::Kind::activeWindowChanged, active};
        if (const auto it = windows_.find(active); it != windows_.end()) {
            change.pid = it->second.pid;
            change.application = it->second.application;
        }
        change.previousWindow = root_.active;
        if (const auto it = windows_.find(root_.active); it != windows_.end())
            change.previousApplication = it->second.application;
        root_.active = active;
        changes.push_back(change);
    } else if (atom == e->_NET_CURRENT_DESKTOP) {
        const quint32 desktop = cardinal(c, getProperty(c, root, atom, XCB_ATOM_CARDINAL)).value_or(0);
        std::lock_guard lock(mutex_);
        if (desktop == root_.currentDesktop) return;
        ClientChange change{ClientChange::Kind::currentDesktopChanged};
        change.previous = root_.currentDesktop;
        root_.currentDesktop = desktop;
        changes.push_back(change);
    } else if (atom == e->_NET_NUMBER_OF_DESKTOPS) {
        const quint32 count = std::max<quint32>(1, cardinal(c, getProperty(c, root, atom, XCB_ATOM_CARDINAL)).value_or(1));
        std::lock_guard lock(mutex_);
        if (count == root_.desktops) return;
        root_.desktops = count;
        changes.push_back({ClientChange::Kind::desktopsChanged});
    } else if (atom == e->_NET_DESKTOP_NAMES) {
        const QString joined = utf8Property(c, getProperty(c, root, atom, e->UTF8_STRING));
        QList<QString> names = joined.split(QChar(0));
        if (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
        std::lock_guard lock(mutex_);
        root_.names = names;
    } else if (atom == e->_NET_WORKAREA) {
        const auto reply = xcbReply(xcb_get_property_reply(c, getProperty(c, root, atom, XCB_ATOM_CARDINAL), nullptr));
        QList<QRect> areas;
        if (reply && reply->format == 32) {
            const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
            const int n = xcb_get_property_value_length(reply.get()) / 16;
            for (int i = 0; i < n; ++i) areas.append(QRect(int(v[4 * i]), int(v[4 * i + 1]), int(v[4 * i + 2]), int(v[4 * i + 3])));
        }
        std::lock_guard lock(mutex_);
        root_.workArea = areas.isEmpty() ? QRect() : areas.value(qsizetype(root_.currentDesktop), areas.first());
    }
}

void X11Clients::onEvent(const xcb_generic_event_t* event) {
    xcb_ewmh_connection_t* e = connection_.ewmh();
    std::vector<ClientChange> changes;
    const auto clientOf = [this](xcb_window_t w) -> xcb_window_t {
        std::lock_guard lock(mutex_);
        if (windows_.contains(w)) return w;
        if (const auto it = frames_.find(w); it != frames_.end()) return it->second;
        return XCB_NONE;
    };
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (p->window == connection_.root()) {
            if (p->atom == e->_NET_CLIENT_LIST || p->atom == e->_NET_CLIENT_LIST_STACKING) readClientList(changes);
            else readRoot(p->atom, changes);
            if (p->atom == e->_NET_CURRENT_DESKTOP) readRoot(e->_NET_WORKAREA, changes);
        } else if (p->atom == e->_NET_WM_NAME || p->atom == XCB_ATOM_WM_NAME || p->atom == e->_NET_WM_STATE ||
                   p->atom == e->_NET_WM_DESKTOP || p->atom == e->_NET_WM_PID || p->atom == e->_NET_WM_WINDOW_TYPE ||
                   p->atom == connection_.atom("_NET_WM_WINDOW_OPACITY")) {
            if (const xcb_window_t client = clientOf(p->window)) readWindow(client, changes, false);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (const xcb_window_t client = clientOf(n->window)) readWindow(client, changes, false);
        break;
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        // Both carry the window at the same offset.
        const auto* n = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (const xcb_window_t client = clientOf(n->window)) readWindow(client, changes, false);
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* n = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (const xcb_window_t client = clientOf(n->window)) readWindow(client, changes, false);
        break;
    }
    default: break;
    }
    notify(changes);
}

}  // namespace platform::x11
