#include "Platform/x11/X11AX.h"

#include "Platform/atspi/AtspiMenus.h"
#include "Platform/atspi/AtspiStatusFollower.h"
#include "Platform/ax/Constants.h"
#include "Platform/ax/MessagingTimeouts.h"
#include "Platform/ax/RegisteredAXObserver.h"
#include "Platform/exec/Executor.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"

#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace platform::x11 {

namespace {

constexpr QLatin1StringView kAXUnknownSubrole{"AXUnknown"};
constexpr std::chrono::milliseconds kRaiseWait{300};

enum class Slot : quint64 { none = 0, close = 1, minimize = 2, zoom = 3 };

quint64 buttonId(xcb_window_t window, Slot slot) { return (quint64(slot) << 32) | window; }

struct Target {
    enum class Kind { systemWide, application, window, button };
    Kind kind = Kind::application;
    qint32 pid = 0;
    ClientWindow window;
    Slot slot = Slot::none;
};

bool processExists(qint32 pid) { return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

}  // namespace

struct X11AX::Shared {
    Shared(std::shared_ptr<X11Session> s, Executor& e, std::unique_ptr<atspi::AtspiMenus> m)
        : session(std::move(s)), executor(e), menus(std::move(m)), busState(e.main()) {}

    std::shared_ptr<X11Session> session;
    Executor& executor;
    const std::unique_ptr<atspi::AtspiMenus> menus;
    atspi::AtspiStatusFollower busState;
    std::mutex mutex;
    MessagingTimeouts timeouts{AXElement(0, X11AX::kSystemWideId)};
    std::vector<std::weak_ptr<RegisteredAXObserver>> observers;
    Subscription changes;
    Subscription hidden;

    X11Clients& clients() { return session->clients(); }

    // Every call into an application waits as long as its application element allows.
    Duration applicationTimeout(qint32 pid) const {
        return timeouts.timeoutFor(AXElement(pid, 0), kAXDefaultMessagingTimeoutSeconds);
    }

    // The caller's messaging timeout bounds the wait too.
    Duration confirmTimeout(const AXElement& element) const {
        return std::min(timeouts.timeoutFor(element, kConfirmSeconds),
                        Duration(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(kConfirmSeconds))));
    }

    std::expected<Target, AXError> resolve(const AXElement& element) {
        if (element.isNull()) return std::unexpected(AXError::illegalArgument);
        // A server that went away answers nothing more.
        if (session->connection().isLost()) return std::unexpected(AXError::cannotComplete);
        if (element.pid() == 0) {
            if (element.id() == kSystemWideId) return Target{Target::Kind::systemWide, 0, {}, Slot::none};
            return std::unexpected(AXError::invalidUIElement);
        }
        if (element.id() == 0) {
            if (clients().windowIdsOf(element.pid()).empty() && !processExists(element.pid()))
                return std::unexpected(AXError::invalidUIElement);
            return Target{Target::Kind::application, element.pid(), {}, Slot::none};
        }
        const auto slot = Slot(element.id() >> 32);
        if (slot > Slot::zoom) return std::unexpected(AXError::invalidUIElement);
        const auto window = clients().window(xcb_window_t(element.id() & 0xFFFFFFFFu));
        if (!window || window->application != element.pid()) return std::unexpected(AXError::invalidUIElement);
        return Target{slot == Slot::none ? Target::Kind::window : Target::Kind::button, element.pid(), *window, slot};
    }

    QList<AXElement> windowsOf(qint32 pid) {
        QList<AXElement> out;
        for (const xcb_window_t id : clients().windowIdsOf(pid)) out.append(AXElement(pid, id));
        return out;
    }

    // The application's key window: the active one when it is the application's, else its
    // frontmost shown window.
    std::optional<xcb_window_t> focusedWindowOf(qint32 pid) {
        const xcb_window_t active = clients().activeWindow();
        std::optional<xcb_window_t> front;
        for (const xcb_window_t id : clients().windowIdsOf(pid)) {
            if (id == active) return id;
            if (!front)
                if (const auto w = clients().window(id); w && !w->hidden) front = id;
        }
        return front;
    }

    QString subroleOf(const ClientWindow& w) {
        const xcb_ewmh_connection_t& e = *session->connection().ewmh();
        if (w.type == e._NET_WM_WINDOW_TYPE_DIALOG || w.modal || (w.type == XCB_NONE && w.transientFor != XCB_NONE))
            return QString(kAXDialogSubrole);
        if (w.type == e._NET_WM_WINDOW_TYPE_UTILITY || w.type == e._NET_WM_WINDOW_TYPE_TOOLBAR)
            return QString(kAXFloatingWindowSubrole);
        if (w.type == XCB_NONE || w.type == e._NET_WM_WINDOW_TYPE_NORMAL) return QString(kAXStandardWindowSubrole);
        return QString(kAXUnknownSubrole);
    }

    std::expected<AXValue, AXError> read(const Target& t, const QString& attribute) {
        switch (t.kind) {
        case Target::Kind::systemWide:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXSystemWideRole));
            return std::unexpected(AXError::attributeUnsupported);
        case Target::Kind::application: {
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXApplicationRole));
            if (attribute == kAXTitleAttribute) return AXValue(session->identity(t.pid).name);
            if (attribute == kAXWindowsAttribute || attribute == kAXChildrenAttribute) return AXValue(windowsOf(t.pid));
            if (attribute == kAXFocusedWindowAttribute || attribute == kAXMainWindowAttribute) {
                const auto focused = focusedWindowOf(t.pid);
                if (!focused) return std::unexpected(AXError::noValue);
                return AXValue(AXElement(t.pid, *focused));
            }
            if (attribute == kAXHiddenAttribute) return AXValue(session->isHidden(t.pid));
            if (attribute == kAXMenuBarAttribute) {
                if (!menus) return std::unexpected(AXError::noValue);
                return menus->menuBar(t.pid, applicationTimeout(t.pid));
            }
            if (attribute == kAXFrontmostAttribute) {
                const auto active = clients().window(clients().activeWindow());
                return AXValue(active && active->application == t.pid);
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Target::Kind::window: {
            const ClientWindow& w = t.window;
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXWindowRole));
            if (attribute == kAXSubroleAttribute) return AXValue(subroleOf(w));
            if (attribute == kAXTitleAttribute) return AXValue(w.title);
            if (attribute == kAXPositionAttribute) return AXValue(QPointF(w.bounds.topLeft()));
            if (attribute == kAXSizeAttribute) return AXValue(QSizeF(w.bounds.size()));
            if (attribute == kAXMinimizedAttribute) return AXValue(w.hidden);
            if (attribute == kAXFullScreenAttribute) return AXValue(w.fullScreen);
            if (attribute == kAXMainAttribute || attribute == kAXFocusedAttribute)
                return AXValue(clients().activeWindow() == w.id);
            if (attribute == kAXParentAttribute) return AXValue(AXElement(t.pid, 0));
            if (attribute == kAXChildrenAttribute)
                return AXValue(QList<AXElement>{AXElement(t.pid, buttonId(w.id, Slot::close)),
                                                AXElement(t.pid, buttonId(w.id, Slot::minimize)),
                                                AXElement(t.pid, buttonId(w.id, Slot::zoom))});
            if (attribute == kAXCloseButtonAttribute) return AXValue(AXElement(t.pid, buttonId(w.id, Slot::close)));
            if (attribute == kAXMinimizeButtonAttribute) return AXValue(AXElement(t.pid, buttonId(w.id, Slot::minimize)));
            if (attribute == kAXZoomButtonAttribute) return AXValue(AXElement(t.pid, buttonId(w.id, Slot::zoom)));
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Target::Kind::button:
            if (attribute == kAXRoleAttribute) return AXValue(QString(kAXButtonRole));
            if (attribute == kAXSubroleAttribute) {
                switch (t.slot) {
                case Slot::close: return AXValue(QString(kAXCloseButtonSubrole));
                case Slot::minimize: return AXValue(QString(kAXMinimizeButtonSubrole));
                default: return AXValue(QString(kAXZoomButtonSubrole));
                }
            }
            if (attribute == kAXParentAttribute) return AXValue(AXElement(t.pid, t.window.id));
            return std::unexpected(AXError::attributeUnsupported);
        }
        return std::unexpected(AXError::attributeUnsupported);
    }

    // Sends a request, then waits for the window to show its effect.
    AXError request(const AXElement& element, bool sent, xcb_window_t window,
                    const std::function<bool(const ClientWindow&)>& reached) {
        if (!sent) return AXError::cannotComplete;
        const bool done = session->waitFor(
            [&] {
                const auto w = clients().window(window);
                return w && reached(*w);
            },
            confirmTimeout(element));
        if (done) return AXError::success;
        return clients().window(window) ? AXError::cannotComplete : AXError::invalidUIElement;
    }

    AXError setMinimized(const AXElement& element, const ClientWindow& w, bool minimized) {
        if (w.hidden == minimized) return AXError::success;
        const bool sent = minimized ? session->minimize(w.id) : session->activate(w.id);
        // Done once the manager has both marked it and taken it off (or put it back on) the screen.
        return request(element, sent, w.id,
                        [minimized](const ClientWindow& now) { return now.hidden == minimized && now.viewable != minimized; });
    }

    AXError setFullScreen(const AXElement& element, const ClientWindow& w, bool fullScreen) {
        if (w.fullScreen == fullScreen) return AXError::success;
        return request(element, session->setFullScreen(w.id, fullScreen), w.id,
                       [fullScreen](const ClientWindow& now) { return now.fullScreen == fullScreen; });
    }

    AXError write(const AXElement& element, const Target& t, const QString& attribute, const AXValue& value) {
        if (t.kind == Target::Kind::application) {
            if (attribute != kAXHiddenAttribute) return AXError::attributeUnsupported;
            const auto hide = value.toBool();
            if (!hide) return AXError::illegalArgument;
            session->setApplicationHidden(t.pid, *hide);
            return AXError::success;
        }
        if (t.kind != Target::Kind::window) return AXError::attributeUnsupported;
        const ClientWindow& w = t.window;
        if (attribute == kAXMinimizedAttribute || attribute == kAXFullScreenAttribute || attribute == kAXMainAttribute ||
            attribute == kAXFocusedAttribute) {
            const auto flag = value.toBool();
            if (!flag) return AXError::illegalArgument;
            if (attribute == kAXMinimizedAttribute) return setMinimized(element, w, *flag);
            if (attribute == kAXFullScreenAttribute) return setFullScreen(element, w, *flag);
            if (!*flag || clients().activeWindow() == w.id) return AXError::success;
            // One that takes no input focus can only be raised; the focus stays where it is.
            if (!w.acceptsFocus && !w.hidden) return act(element, t, QString(kAXRaiseAction));
            return request(element, session->activate(w.id), w.id,
                           [this](const ClientWindow& now) { return clients().activeWindow() == now.id; });
        }
        if (attribute == kAXPositionAttribute) {
            const auto point = value.toPoint();
            if (!point || !std::isfinite(point->x()) || !std::isfinite(point->y())) return AXError::illegalArgument;
            const QPoint target = point->toPoint();
            if (w.bounds.topLeft() == target) return AXError::success;
            return request(element, session->moveResize(w.id, target, std::nullopt), w.id,
                           [target](const ClientWindow& now) { return now.bounds.topLeft() == target; });
        }
        if (attribute == kAXSizeAttribute) {
            const auto size = value.toSize();
            if (!size || !(size->width() >= 0) || !(size->height() >= 0)) return AXError::illegalArgument;
            const QSize target = size->toSize().expandedTo(QSize(1, 1));
            if (w.bounds.size() == target) return AXError::success;
            // The application may round to its size increments: any change counts once it settles.
            const QSize before = w.bounds.size();
            const AXError exact = request(element, session->moveResize(w.id, std::nullopt, target), w.id,
                                          [target](const ClientWindow& now) { return now.bounds.size() == target; });
            if (exact == AXError::cannotComplete)
                if (const auto now = clients().window(w.id); now && now->bounds.size() != before) return AXError::success;
            return exact;
        }
        return AXError::attributeUnsupported;
    }

    AXError act(const AXElement& element, const Target& t, const QString& action) {
        if (t.kind == Target::Kind::window && action == kAXRaiseAction) {
            if (!session->raise(t.window.id)) return AXError::cannotComplete;
            session->waitFor(
                [&] {
                    for (const ClientWindow& w : clients().windows())
                        if (w.viewable) return w.id == t.window.id;
                    return true;
                },
                std::min(confirmTimeout(element), Duration(kRaiseWait)));
            return AXError::success;
        }
        if (t.kind == Target::Kind::button && action == kAXPressAction) {
            switch (t.slot) {
            // A window may ask its user first: the request is the answer.
            case Slot::close: return session->close(t.window.id) ? AXError::success : AXError::cannotComplete;
            case Slot::minimize: return setMinimized(element, t.window, true);
            case Slot::zoom: return setFullScreen(element, t.window, !t.window.fullScreen);
            case Slot::none: break;
            }
        }
        return AXError::actionUnsupported;
    }

    std::vector<std::shared_ptr<RegisteredAXObserver>> observersOf(qint32 pid) {
        std::vector<std::shared_ptr<RegisteredAXObserver>> out;
        std::lock_guard lock(mutex);
        std::erase_if(observers, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : observers)
            if (auto o = weak.lock(); o && o->pid() == pid) out.push_back(std::move(o));
        return out;
    }

    void deliver(qint32 pid, xcb_window_t window, QLatin1StringView notification) {
        if (pid <= 0) return;
        const AXElement app(pid, 0);
        const AXElement element = window == XCB_NONE ? app : AXElement(pid, window);
        for (const auto& o : observersOf(pid)) o->deliver(element, app, QString(notification));
    }

    void publish(const ClientChange& c) {
        using K = ClientChange::Kind;
        switch (c.kind) {
        case K::created: deliver(c.application, c.window, kAXWindowCreatedNotification); break;
        case K::destroyed: deliver(c.application, c.window, kAXUIElementDestroyedNotification); break;
        case K::moved: deliver(c.application, c.window, kAXWindowMovedNotification); break;
        case K::resized: deliver(c.application, c.window, kAXWindowResizedNotification); break;
        case K::titleChanged: deliver(c.application, c.window, kAXTitleChangedNotification); break;
        case K::minimized: deliver(c.application, c.window, kAXWindowMiniaturizedNotification); break;
        case K::deminiaturized: deliver(c.application, c.window, kAXWindowDeminiaturizedNotification); break;
        case K::activeWindowChanged:
            if (c.window == XCB_NONE) break;
            deliver(c.application, c.window, kAXFocusedWindowChangedNotification);
            deliver(c.application, c.window, kAXMainWindowChangedNotification);
            break;
        default: break;
        }
    }
};

X11AX::X11AX(std::shared_ptr<X11Session> session, Executor& executor, std::unique_ptr<atspi::AtspiMenus> menus)
    : shared_(std::make_shared<Shared>(std::move(session), executor, std::move(menus))) {
    std::weak_ptr<Shared> weak = shared_;
    shared_->changes = shared_->clients().subscribe([weak](const ClientChange& change) {
        if (const auto shared = weak.lock()) shared->publish(change);
    });
    shared_->hidden = shared_->session->onHiddenChanged([weak](qint32 pid, bool hidden) {
        if (const auto shared = weak.lock())
            shared->deliver(pid, XCB_NONE, hidden ? kAXApplicationHiddenNotification : kAXApplicationShownNotification);
    });
}

bool X11AX::isProcessTrusted() {
    const X11Connection& connection = shared_->session->connection();
    return !connection.isLost() && connection.hasXTest();
}

AccessibilityBusState X11AX::accessibilityBusState() { return shared_->busState.state(); }

Subscription X11AX::onAccessibilityBusStateChanged(Cb<AccessibilityBusState> changed) {
    return shared_->busState.subscribe(std::move(changed));
}

bool X11AX::enableAccessibilityBus() { return shared_->busState.enable(); }

X11AX::~X11AX() {
    shared_->changes.cancel();
    shared_->hidden.cancel();
}

std::expected<AXValue, AXError> X11AX::copyAttributeValue(const AXElement& element, const QString& attribute) {
    if (atspi::AtspiMenus::owns(element)) {
        if (!shared_->menus) return std::unexpected(AXError::invalidUIElement);
        return shared_->menus->copyAttributeValue(element, attribute, shared_->applicationTimeout(element.pid()));
    }
    const auto target = shared_->resolve(element);
    if (!target) return std::unexpected(target.error());
    return shared_->read(*target, attribute);
}

AXError X11AX::setAttributeValue(const AXElement& element, const QString& attribute, const AXValue& value) {
    // Menus are only read and pressed.
    if (atspi::AtspiMenus::owns(element)) return shared_->menus ? AXError::attributeUnsupported : AXError::invalidUIElement;
    const auto target = shared_->resolve(element);
    if (!target) return target.error();
    return shared_->write(element, *target, attribute, value);
}

AXError X11AX::performAction(const AXElement& element, const QString& action) {
    if (atspi::AtspiMenus::owns(element)) {
        if (!shared_->menus) return AXError::invalidUIElement;
        return shared_->menus->performAction(element, action, shared_->applicationTimeout(element.pid()));
    }
    const auto target = shared_->resolve(element);
    if (!target) return target.error();
    return shared_->act(element, *target, action);
}

AXError X11AX::setMessagingTimeout(const AXElement& element, float seconds) { return shared_->timeouts.set(element, seconds); }

std::expected<qint32, AXError> X11AX::getPid(const AXElement& element) {
    if (element.isNull() || element.pid() == 0) return std::unexpected(AXError::illegalArgument);
    return element.pid();
}

std::expected<quint32, AXError> X11AX::getWindow(const AXElement& element) {
    if (atspi::AtspiMenus::owns(element)) return std::unexpected(AXError::illegalArgument);
    const auto target = shared_->resolve(element);
    if (!target) return std::unexpected(target.error());
    if (target->kind != Target::Kind::window) return std::unexpected(AXError::illegalArgument);
    return target->window.id;
}

std::optional<AXValue> X11AX::createPointValue(QPointF point) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return std::nullopt;
    return AXValue(point);
}

std::optional<AXValue> X11AX::createSizeValue(QSizeF size) {
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())) return std::nullopt;
    return AXValue(size);
}

std::expected<std::shared_ptr<AXObserver>, AXError> X11AX::createObserver(qint32 pid, ObserverCallback callback) {
    if (!callback || pid <= 0) return std::unexpected(AXError::illegalArgument);
    if (!shared_->resolve(AXElement(pid, 0))) return std::unexpected(AXError::illegalArgument);
    auto check = [weak = std::weak_ptr<Shared>(shared_), pid](const AXElement& element, const QString&) {
        const auto shared = weak.lock();
        if (!shared) return AXError::failure;
        if (element.pid() != pid) return AXError::illegalArgument;
        const auto target = shared->resolve(element);
        return target ? AXError::success : target.error();
    };
    auto observer = std::make_shared<RegisteredAXObserver>(pid, std::move(callback), std::move(check), shared_->executor.main());
    {
        std::lock_guard lock(shared_->mutex);
        shared_->observers.push_back(observer);
    }
    return std::shared_ptr<AXObserver>(std::move(observer));
}

}  // namespace platform::x11
