#include "Platform/x11/X11SkyLight.h"

#include "Platform/exec/Executor.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/ConnectionNotifyProcs.h"
#include "Platform/skylight/FunctionBridgedOperation.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"

#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <vector>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kEventsQueue{"platform.x11.events"};
constexpr int kRecordKindOffset = 0x08;
constexpr int kRecordWindowOffset = 0x3C;
constexpr std::uint8_t kRecordFocusKind = 0x02;
constexpr std::chrono::seconds kMoveWait{1};
const QUuid kSpaceNamespace{0x0c5f9a3e, 0x41d7, 0x4f2b, 0x8e, 0x19, 0x6a, 0x4d, 0x72, 0x90, 0x3b, 0xc1};

constexpr std::array kEntryPoints{
    kSLPSSetFrontProcessWithOptions, kSLPSPostEventRecordTo, kSLSShowSpaces, kSLSCopyWindowsWithOptionsAndTags,
    kSLSSpaceAddWindowsAndRemoveFromSpaces, kSLSCopyManagedDisplaySpaces, kSLSRegisterConnectionNotifyProc,
    kSLSRemoveConnectionNotifyProc,
};

bool onDesktop(const ClientWindow& w, quint32 desktop) { return w.desktop == ClientWindow::kAllDesktops || w.desktop == desktop; }

}  // namespace

struct X11SkyLight::State : std::enable_shared_from_this<X11SkyLight::State> {
    State(std::shared_ptr<X11Session> s, Executor& e, std::function<QString()> d)
        : session(std::move(s)), executor(e), displayIdentifier(std::move(d)) {}

    std::shared_ptr<X11Session> session;
    Executor& executor;
    const std::function<QString()> displayIdentifier;
    const std::shared_ptr<ConnectionNotifyProcs> procs = std::make_shared<ConnectionNotifyProcs>();
    Subscription changes;

    X11Clients& clients() { return session->clients(); }

    // The desktop of a managed space; nothing for any other number.
    std::optional<quint32> desktopOf(quint64 space) {
        if (space == 0 || space > clients().desktopCount()) return std::nullopt;
        return quint32(space - 1);
    }

    void moveWindows(const QList<quint32>& windows, quint64 space) {
        const auto desktop = desktopOf(space);
        if (!desktop) return;
        QList<quint32> moving;
        for (const quint32 id : windows)
            if (const auto w = clients().window(id); w && w->desktop != *desktop && session->moveToDesktop(id, *desktop))
                moving.append(id);
        session->waitFor(
            [&] {
                return std::ranges::all_of(moving, [&](quint32 id) {
                    const auto w = clients().window(id);
                    return !w || w->desktop == *desktop;
                });
            },
            kMoveWait);
    }

    void post(quint32 event, quint32 window) { procs->post(executor.serial(QString(kEventsQueue)), event, window); }

    void handle(const ClientChange& c) {
        using K = ClientChange::Kind;
        switch (c.kind) {
        case K::created: post(kSLSWindowAddedToSpaceNotification, c.window); break;
        case K::destroyed: post(kSLSWindowRemovedFromSpaceNotification, c.window); break;
        case K::desktopChanged:
            post(kSLSWindowRemovedFromSpaceNotification, c.window);
            post(kSLSWindowAddedToSpaceNotification, c.window);
            break;
        default: break;
        }
    }

    ValueMap spaceEntry(quint32 desktop) {
        const qint64 id = qint64(desktop) + 1;
        return {{QString(kSLSManagedSpaceIDKey), id},
                {QString(kSLSSpaceID64Key), id},
                {QString(kSLSSpaceUUIDKey),
                 QUuid::createUuidV5(kSpaceNamespace, QString::number(id)).toString(QUuid::WithoutBraces).toUpper()},
                {QString(kSLSSpaceTypeKey), qint64(0)}};
    }
};

X11SkyLight::X11SkyLight(std::shared_ptr<X11Session> session, Executor& executor, std::function<QString()> displayIdentifier)
    : state_(std::make_shared<State>(std::move(session), executor, std::move(displayIdentifier))) {
    state_->changes = state_->clients().subscribe([weak = std::weak_ptr<State>(state_)](const ClientChange& change) {
        if (const auto state = weak.lock()) state->handle(change);
    });
}

X11SkyLight::~X11SkyLight() { state_->changes.cancel(); }

bool X11SkyLight::open(const QString&) { return true; }

bool X11SkyLight::hasSymbol(const QString& name) {
    return std::ranges::any_of(kEntryPoints, [&](QLatin1StringView entry) { return entry == name; });
}

void X11SkyLight::SLPSSetFrontProcessWithOptions(const ProcessSerialNumber& psn, quint32 window, quint32) {
    const qint32 pid = qint32(psn.lowLongOfPSN);
    if (const auto w = state_->clients().window(window); w && w->application == pid) {
        state_->session->activate(window);
        return;
    }
    for (const ClientWindow& w : state_->clients().windows())
        if (w.application == pid && !w.hidden) {
            state_->session->activate(w.id);
            return;
        }
}

void X11SkyLight::SLPSPostEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) {
    if (record[kRecordKindOffset] != kRecordFocusKind) return;
    const auto window = qFromLittleEndian<quint32>(record.data() + kRecordWindowOffset);
    if (const auto w = state_->clients().window(window); w && w->application == qint32(psn.lowLongOfPSN))
        state_->session->activate(window);
}

void X11SkyLight::SLSShowSpaces(qint32, const QList<quint64>& spaces) {
    for (const quint64 space : spaces)
        if (const auto desktop = state_->desktopOf(space)) {
            state_->session->switchToDesktop(*desktop);
            return;
        }
}

Value X11SkyLight::SLSCopyWindowsWithOptionsAndTags(qint32, qint32, const QList<quint64>& spaces, quint32, quint64&, quint64&) {
    if (state_->session->connection().isLost()) return {};
    QList<quint32> desktops;
    for (const quint64 space : spaces)
        if (const auto desktop = state_->desktopOf(space)) desktops.append(*desktop);
    ValueList out;
    for (const ClientWindow& w : state_->clients().windows())
        if (std::ranges::any_of(desktops, [&](quint32 d) { return onDesktop(w, d); })) out.append(qint64(w.id));
    return out;
}

Value X11SkyLight::SLSCopyManagedDisplaySpaces(qint32) {
    if (state_->session->connection().isLost()) return {};
    const quint32 count = state_->clients().desktopCount();
    const quint32 current = std::min(state_->clients().currentDesktop(), count - 1);
    ValueList spaces;
    for (quint32 d = 0; d < count; ++d) spaces.append(state_->spaceEntry(d));
    return ValueList{ValueMap{{QString(kSLSDisplayIdentifierKey), state_->displayIdentifier()},
                              {QString(kSLSCurrentSpaceKey), state_->spaceEntry(current)},
                              {QString(kSLSSpacesKey), spaces}}};
}

void X11SkyLight::SLSSpaceAddWindowsAndRemoveFromSpaces(qint32, quint64 space, const QList<quint32>& windows, quint32) {
    state_->moveWindows(windows, space);
}

CGError X11SkyLight::SLSRegisterConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event, std::uintptr_t context) {
    return state_->procs->add(connection, proc, event, context);
}

CGError X11SkyLight::SLSRemoveConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event, std::uintptr_t context) {
    return state_->procs->remove(connection, proc, event, context);
}

void X11SkyLight::CoreDockSendNotification(const QString& notification) {
    if (notification != QLatin1StringView("com.apple.showdesktop.awake")) return;
    X11Connection& connection = state_->session->connection();
    if (connection.isLost()) return;
    xcb_ewmh_connection_t* ewmh = connection.ewmh();
    const int screen = connection.screenNumber();
    // A toggle, as the system Dock's: a property the manager never set reads as not showing.
    uint32_t showing = 0;
    xcb_ewmh_get_showing_desktop_reply(ewmh, xcb_ewmh_get_showing_desktop(ewmh, screen), &showing, nullptr);
    // Sent by hand: xcb-ewmh's request names no window, and managers want the root window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = connection.root();
    message.type = ewmh->_NET_SHOWING_DESKTOP;
    message.data.data32[0] = showing ? 0 : 1;
    xcb_send_event(connection.xcb(), 0, connection.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection.xcb());
}

std::shared_ptr<BridgedOperation> X11SkyLight::makeOperation(const QString& className, const QString& initializer,
                                                             const QVariantList& arguments) {
    // Only moving windows between desktops exists; private spaces do not.
    if (className != kSLSBridgedMoveWindowsToManagedSpaceOperation || initializer != kInitWithWindowsSpaceID) return nullptr;
    QList<quint32> windows;
    for (const QVariant& v : arguments.value(0).toList()) windows.append(quint32(v.toULongLong()));
    const quint64 space = arguments.value(1).toULongLong();
    FunctionBridgedOperation::Perform perform = [weak = std::weak_ptr<State>(state_), windows, space]() -> std::shared_ptr<BridgedOperation> {
        if (const auto state = weak.lock()) state->moveWindows(windows, space);
        return nullptr;
    };
    return std::make_shared<FunctionBridgedOperation>(QList<QString>{QString(kPerformWithWMBridgeDelegate)}, std::move(perform));
}

}  // namespace platform::x11
