#include "Platform/x11/X11Screens.h"

#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"
#include "Platform/x11/XcbReply.h"

#include <QUuid>

#include <xcb/randr.h>

#include <algorithm>

namespace platform::x11 {

namespace {

// The namespace of display UUIDs made from output names and EDIDs.
const QUuid kDisplayNamespace{0x5b1e6c2a, 0x8f0d, 0x4c5e, 0x9a, 0x61, 0x3e, 0x7d, 0x02, 0x44, 0xb9, 0x1f};
constexpr int kEdidBlock = 128;
constexpr QByteArrayView kEdidHeader{"\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8};

// A base block whose header and checksum hold; anything else is no EDID: its identity bytes
// could be any bytes at all.
bool isValidEdid(const QByteArray& edid) {
    if (edid.size() < kEdidBlock || !QByteArrayView(edid).startsWith(kEdidHeader)) return false;
    quint8 sum = 0;
    for (int i = 0; i < kEdidBlock; ++i) sum += quint8(edid[i]);
    return sum == 0;
}

QRectF flipped(const QRectF& r, double h) { return {r.x(), h - r.y() - r.height(), r.width(), r.height()}; }

QByteArray edidOf(xcb_connection_t* c, xcb_randr_output_t output, xcb_atom_t edidAtom) {
    if (edidAtom == XCB_NONE) return {};
    const auto reply = xcbReply(xcb_randr_get_output_property_reply(
        c, xcb_randr_get_output_property(c, output, edidAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256, 0, 0), nullptr));
    if (!reply || reply->format != 8) return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_randr_get_output_property_data(reply.get())),
                      xcb_randr_get_output_property_data_length(reply.get()));
}

QString outputName(xcb_connection_t* c, xcb_randr_output_t output) {
    const auto reply =
        xcbReply(xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, XCB_CURRENT_TIME), nullptr));
    if (!reply) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(reply.get())),
                             xcb_randr_get_output_info_name_length(reply.get()));
}

QString atomName(xcb_connection_t* c, xcb_atom_t atom) {
    const auto reply = xcbReply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply) return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

}  // namespace

struct X11Screens::State {
    explicit State(std::shared_ptr<X11Session> s) : session(std::move(s)) {}
    std::shared_ptr<X11Session> session;
    Subscribers<> changed;
    std::mutex mutex;
    QList<Display> seen;
    QList<quint64> objectIds;
    quint64 nextObjectId = 1;
    // RandR's answer, kept until its next change event.
    std::optional<QList<Display>> displays;
    Subscription events;
};

X11Screens::X11Screens(std::shared_ptr<X11Session> session) : state_(std::make_shared<State>(std::move(session))) {
    X11Connection& connection = state_->session->connection();
    if (connection.hasRandr()) {
        const int screenChange = connection.randrEventBase() + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
        const int notify = connection.randrEventBase() + XCB_RANDR_NOTIFY;
        state_->events = connection.onEvent([weak = std::weak_ptr<State>(state_), screenChange, notify](const xcb_generic_event_t* e) {
            const int type = e->response_type & 0x7f;
            if (type != screenChange && type != notify) return;
            if (const auto state = weak.lock()) {
                {
                    std::lock_guard lock(state->mutex);
                    state->displays.reset();
                }
                state->changed.notify();
            }
        });
    }
}

X11Screens::~X11Screens() { state_->events.cancel(); }

quint32 X11Screens::edidVendor(const QByteArray& edid) {
    if (!isValidEdid(edid)) return 0;
    return (quint32(quint8(edid[8])) << 8) | quint8(edid[9]);
}

quint32 X11Screens::edidModel(const QByteArray& edid) {
    if (!isValidEdid(edid)) return 0;
    return quint32(quint8(edid[10])) | (quint32(quint8(edid[11])) << 8);
}

quint32 X11Screens::edidSerial(const QByteArray& edid) {
    if (!isValidEdid(edid)) return 0;
    return quint32(quint8(edid[12])) | (quint32(quint8(edid[13])) << 8) | (quint32(quint8(edid[14])) << 16) |
           (quint32(quint8(edid[15])) << 24);
}

QString X11Screens::displayUUIDFor(const QString& output, const QByteArray& edid) {
    QByteArray basis = output.toUtf8();
    if (isValidEdid(edid)) basis += '\0' + edid.left(kEdidBlock);
    return QUuid::createUuidV5(kDisplayNamespace, basis).toString(QUuid::WithoutBraces).toUpper();
}

QList<X11Screens::Display> X11Screens::displays() {
    X11Connection& connection = state_->session->connection();
    if (connection.isLost()) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (state_->displays) return *state_->displays;
    }
    QList<Display> out;
    xcb_connection_t* c = connection.xcb();
    if (connection.hasRandr()) {
        const auto reply = xcbReply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, connection.root(), 1), nullptr));
        const xcb_atom_t edidAtom = connection.atom("EDID");
        if (reply) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t* m = it.data;
                Display d;
                d.bounds = QRect(m->x, m->y, m->width, m->height);
                d.primary = m->primary;
                d.name = atomName(c, m->name);
                if (xcb_randr_monitor_info_outputs_length(m) > 0) {
                    const xcb_randr_output_t output = xcb_randr_monitor_info_outputs(m)[0];
                    d.id = output;
                    d.output = outputName(c, output);
                    d.edid = edidOf(c, output, edidAtom);
                } else {
                    d.id = quint32(out.size() + 1);
                }
                if (d.output.isEmpty()) d.output = d.name;
                out.append(d);
            }
        }
    }
    if (out.isEmpty()) {
        const xcb_screen_t& s = connection.screen();
        const QString name = QStringLiteral("X11");
        out.append(Display{1, name, name, QRect(0, 0, s.width_in_pixels, s.height_in_pixels), true, {}});
    }
    // The primary one first (the one at the origin when none is marked).
    auto primary = std::ranges::find_if(out, [](const Display& d) { return d.primary; });
    if (primary == out.end()) primary = std::ranges::find_if(out, [](const Display& d) { return d.bounds.topLeft() == QPoint(0, 0); });
    if (primary != out.end() && primary != out.begin()) std::rotate(out.begin(), primary, primary + 1);
    out.first().primary = true;
    std::lock_guard lock(state_->mutex);
    if (connection.hasRandr()) state_->displays = out;
    return out;
}

std::optional<X11Screens::Display> X11Screens::display(quint32 id) {
    for (const Display& d : displays())
        if (d.id == id) return d;
    return std::nullopt;
}

QList<Screen> X11Screens::screens() {
    const QList<Display> all = displays();
    QList<quint64> ids;
    {
        std::lock_guard lock(state_->mutex);
        if (all != state_->seen || state_->objectIds.isEmpty()) {
            state_->seen = all;
            state_->objectIds.clear();
            for (qsizetype i = 0; i < all.size(); ++i) state_->objectIds.append(state_->nextObjectId++);
        }
        ids = state_->objectIds;
    }
    QList<Screen> out;
    if (all.isEmpty()) return out;
    const double mainHeight = all.first().bounds.height();
    const QRect workArea = state_->session->clients().workArea();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Display& d = all[i];
        Screen s;
        s.objectId = ids.value(i);
        s.displayNumber = d.id;
        s.frame = flipped(QRectF(d.bounds), mainHeight);
        const QRect visible = workArea.isEmpty() ? d.bounds : d.bounds.intersected(workArea);
        s.visibleFrame = flipped(QRectF(visible.isEmpty() ? d.bounds : visible), mainHeight);
        s.backingScaleFactor = 1.0;
        s.localizedName = d.name;
        out.append(s);
    }
    return out;
}

std::optional<Screen> X11Screens::mainScreen() {
    const QList<Screen> all = screens();
    if (all.isEmpty()) return std::nullopt;
    return all.first();
}

quint32 X11Screens::mainDisplayID() {
    const QList<Display> all = displays();
    return all.isEmpty() ? 0 : all.first().id;
}

QRectF X11Screens::displayBounds(quint32 id) {
    const auto d = display(id);
    return d ? QRectF(d->bounds) : QRectF();
}

quint32 X11Screens::vendorNumber(quint32 id) {
    const auto d = display(id);
    return d ? edidVendor(d->edid) : 0;
}

quint32 X11Screens::modelNumber(quint32 id) {
    const auto d = display(id);
    return d ? edidModel(d->edid) : 0;
}

quint32 X11Screens::serialNumber(quint32 id) {
    const auto d = display(id);
    return d ? edidSerial(d->edid) : 0;
}

std::optional<QString> X11Screens::displayUUID(quint32 id) {
    const auto d = display(id);
    if (!d) return std::nullopt;
    return displayUUIDFor(d->output, d->edid);
}

std::pair<CGError, QList<quint32>> X11Screens::displaysWithRect(const QRectF& rect, quint32 maxDisplays) {
    QList<quint32> out;
    for (const Display& d : displays()) {
        if (out.size() >= qsizetype(maxDisplays)) break;
        if (QRectF(d.bounds).intersects(rect)) out.append(d.id);
    }
    return {CGError::success, out};
}

Subscription X11Screens::onParametersChanged(Queue& queue, Cb<> callback) {
    return state_->changed.add(queue, [callback = std::move(callback)] { callback(); });
}

}  // namespace platform::x11
