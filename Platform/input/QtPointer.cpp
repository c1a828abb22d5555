#include "Platform/input/QtPointer.h"

#include "Platform/input/Constants.h"
#include "Platform/input/LocalMonitors.h"
#include "Platform/screens/Screens.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <vector>

#ifdef VAROMINT_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {

constexpr int kGlobalPollMs = 16;

quint32 buttonsFromQt(Qt::MouseButtons b) {
    quint32 out = 0;
    if (b & Qt::LeftButton) out |= kPrimaryMouseButton;
    if (b & Qt::RightButton) out |= kSecondaryMouseButton;
    if (b & Qt::MiddleButton) out |= kOtherMouseButton;
    return out;
}

#ifdef VAROMINT_HAVE_X11
Display* x11Display() {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
    return nullptr;
}
#endif

}  // namespace

struct QtPointer::State : QObject {
    explicit State(Screens& s) : screens(s) {}

    Screens& screens;
    std::atomic<quint32> lastButtons{0};
    struct Global {
        quint64 mask;
        Input::GlobalHandler handler;
        std::shared_ptr<Subscription::Token> token;
    };
    std::vector<Global> globals;
    LocalMonitors locals;
    QTimer poll;
    quint32 polledButtons = 0;
    bool filtering = false;

    double primaryHeight() const {
        const QList<Screen> all = screens.screens();
        if (!all.isEmpty()) return all.first().frame.height();
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary ? primary->geometry().height() : 0;
    }
    QPointF toScreen(QPointF global) const { return {global.x(), primaryHeight() - global.y()}; }

    quint32 queryButtons() {
#ifdef VAROMINT_HAVE_X11
        if (Display* display = x11Display()) {
            Window root = 0, child = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            unsigned int mask = 0;
            if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask)) {
                quint32 out = 0;
                if (mask & Button1Mask) out |= kPrimaryMouseButton;
                if (mask & Button3Mask) out |= kSecondaryMouseButton;
                if (mask & Button2Mask) out |= kOtherMouseButton;
                return out;
            }
        }
#endif
        return buttonsFromQt(QGuiApplication::mouseButtons());
    }

    void pollGlobal() {
        std::erase_if(globals, [](const Global& g) { return !g.token->isActive(); });
        if (globals.empty()) {
            poll.stop();
            return;
        }
        const quint32 now = queryButtons();
        lastButtons.store(now, std::memory_order_relaxed);
        const quint32 changed = now ^ polledButtons;
        polledButtons = now;
        // Events that reach our own windows are not another application's.
        if (!changed || QGuiApplication::topLevelAt(QCursor::pos())) return;
        const struct {
            quint32 bit, down, up;
            qint64 number;
        } buttons[] = {{kPrimaryMouseButton, kNSEventTypeLeftMouseDown, kNSEventTypeLeftMouseUp, 0},
                       {kSecondaryMouseButton, kNSEventTypeRightMouseDown, kNSEventTypeRightMouseUp, 1},
                       {kOtherMouseButton, kNSEventTypeOtherMouseDown, kNSEventTypeOtherMouseUp, 2}};
        for (const auto& b : buttons) {
            if (!(changed & b.bit)) continue;
            NSEventData event;
            event.type = (now & b.bit) ? b.down : b.up;
            event.buttonNumber = b.number;
            event.locationInScreen = toScreen(QCursor::pos());
            const std::vector<Global> snapshot = globals;
            for (const Global& g : snapshot)
                if (g.token->isActive() && (g.mask & eventMaskFor(event.type))) g.handler(event);
        }
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return false;
        if (!watched->isWindowType()) return false;  // each press is seen once, at its window
        auto* mouse = static_cast<QMouseEvent*>(e);
        const bool down = e->type() == QEvent::MouseButtonPress;
        NSEventData event;
        switch (mouse->button()) {
        case Qt::LeftButton:
            event.type = down ? kNSEventTypeLeftMouseDown : kNSEventTypeLeftMouseUp;
            event.buttonNumber = 0;
            break;
        case Qt::RightButton:
            event.type = down ? kNSEventTypeRightMouseDown : kNSEventTypeRightMouseUp;
            event.buttonNumber = 1;
            break;
        default:
            event.type = down ? kNSEventTypeOtherMouseDown : kNSEventTypeOtherMouseUp;
            event.buttonNumber = 2;
            break;
        }
        event.locationInScreen = toScreen(mouse->globalPosition());
        event.windowNumber = quint32(static_cast<QWindow*>(watched)->winId());
        return locals.dispatch(event);
    }
};

QtPointer::QtPointer(Screens& screens) : state_(std::make_shared<State>(screens)) {
    state_->poll.setInterval(kGlobalPollMs);
    QObject::connect(&state_->poll, &QTimer::timeout, state_.get(), [s = state_.get()] { s->pollGlobal(); });
}

QtPointer::~QtPointer() {
    if (state_->filtering && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(state_.get());
}

QPointF QtPointer::mouseLocation() { return state_->toScreen(QCursor::pos()); }

quint32 QtPointer::pressedMouseButtons() {
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const quint32 now = state_->queryButtons();
        state_->lastButtons.store(now, std::memory_order_relaxed);
        return now;
    }
    return state_->lastButtons.load(std::memory_order_relaxed);
}

std::optional<Subscription> QtPointer::addGlobalMonitor(quint64 mask, Input::GlobalHandler handler) {
#ifdef VAROMINT_HAVE_X11
    if (!x11Display()) return std::nullopt;
#else
    return std::nullopt;
#endif
    auto token = std::make_shared<Subscription::Token>();
    state_->globals.push_back({mask, std::move(handler), token});
    if (!state_->poll.isActive()) {
        state_->polledButtons = state_->queryButtons();
        state_->poll.start();
    }
    return Subscription(token);
}

Subscription QtPointer::addLocalMonitor(quint64 mask, Input::LocalHandler handler) {
    Subscription subscription = state_->locals.add(mask, std::move(handler));
    if (!state_->filtering && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(state_.get());
        state_->filtering = true;
    }
    return subscription;
}

}  // namespace platform
