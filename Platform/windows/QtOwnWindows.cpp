#include "Platform/windows/QtOwnWindows.h"

#include "Platform/screens/Screens.h"
#include "Platform/windows/TrackingArea.h"
#include "Platform/windows/WindowEventRouter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kTrackedProperty = "_varomint_ownWindow";

}  // namespace

// Tells its owner when one of our windows is about to be mapped: Qt sends the show event after
// making the native window and before mapping it.
class QtOwnWindows::MapWatcher final : public QObject {
public:
    explicit MapWatcher(QtOwnWindows& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) owner_.aboutToMap(static_cast<QWidget*>(watched));
        return false;
    }

private:
    QtOwnWindows& owner_;
};

Qt::WindowFlags QtOwnWindows::windowFlags(const WindowAttributes& a) const {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    // A titled window keeps the window manager's frame, with a close button only when closable.
    if (a.styleMask & kNSWindowStyleMaskTitled) {
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (a.styleMask & kNSWindowStyleMaskClosable) flags |= Qt::WindowCloseButtonHint;
    }
    if (a.level > kNSNormalWindowLevel) flags |= Qt::Tool | Qt::WindowStaysOnTopHint;
    if (a.collectionBehavior & kNSWindowCollectionBehaviorCanJoinAllSpaces) flags |= Qt::X11BypassWindowManagerHint;
    if (!a.canBecomeKey) flags |= Qt::WindowDoesNotAcceptFocus;
    if (a.ignoresMouseEvents) flags |= Qt::WindowTransparentForInput;
    if (!a.hasShadow) flags |= Qt::NoDropShadowWindowHint;
    return flags;
}

void QtOwnWindows::aboutToMap(QWidget*) {}

QtOwnWindows::QtOwnWindows(Screens& screens, const Clock& clock, Note note)
    : screens_(screens),
      note_(std::move(note)),
      router_(std::make_unique<WindowEventRouter>(clock)),
      mapWatcher_(std::make_unique<MapWatcher>(*this)) {}

QtOwnWindows::~QtOwnWindows() = default;

double QtOwnWindows::primaryHeight() const {
    const QList<Screen> all = screens_.screens();
    if (!all.isEmpty()) return all.first().frame.height();
    if (const QScreen* primary = QGuiApplication::primaryScreen()) return primary->geometry().height();
    return 0;
}

void QtOwnWindows::forgetGone() {
    order_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

void QtOwnWindows::record(const QString& kind, QWidget* window, ValueMap fields) {
    if (!note_) return;
    fields.insert(QStringLiteral("window"), window->objectName());
    note_(kind, fields);
}

void QtOwnWindows::watch(QWidget* window) {
    const auto self = quintptr(this);
    if (window->property(kTrackedProperty).value<quintptr>() == self) return;
    window->setProperty(kTrackedProperty, QVariant::fromValue(self));
    window->installEventFilter(mapWatcher_.get());
    QObject::connect(window, &QObject::destroyed, &context_, [this, window] {
        attributes_.remove(window);
        emptyFrames_.remove(window);
    });
}

void QtOwnWindows::apply(QWidget* window, const WindowAttributes& a) {
    if (!window) return;
    const bool shown = window->isVisible();
    window->setWindowFlags(windowFlags(a));
    window->setAttribute(Qt::WA_ShowWithoutActivating, a.nonActivating || !a.canBecomeKey);
    window->setAttribute(Qt::WA_TranslucentBackground, !a.opaque);
    window->setAttribute(Qt::WA_NoSystemBackground, !a.opaque);
    window->setAttribute(Qt::WA_TransparentForMouseEvents, a.ignoresMouseEvents);
    if (!a.opaque) window->setAutoFillBackground(false);
    attributes_.insert(window, a);
    watch(window);
    if (shown) window->show();
    record(QStringLiteral("ownWindows.apply"), window,
           {{QStringLiteral("level"), qint64(a.level)},
            {QStringLiteral("collectionBehavior"), qint64(a.collectionBehavior)},
            {QStringLiteral("styleMask"), qint64(a.styleMask)},
            {QStringLiteral("nonActivating"), a.nonActivating},
            {QStringLiteral("canBecomeKey"), a.canBecomeKey},
            {QStringLiteral("ignoresMouseEvents"), a.ignoresMouseEvents}});
}

WindowAttributes QtOwnWindows::attributes(const QWidget* window) const {
    return attributes_.value(window);
}

void QtOwnWindows::setFrame(QWidget* window, const QRectF& f) {
    if (!window) return;
    const double h = primaryHeight();
    const QPoint topLeft(qRound(f.x()), qRound(h - f.y() - f.height()));
    if (f.width() <= 0 || f.height() <= 0) {
        // Qt does not map a window of no size, and would not map it later either.
        emptyFrames_.insert(window, f);
        window->setGeometry(QRect(topLeft, QSize(1, 1)));
        return;
    }
    emptyFrames_.remove(window);
    window->setGeometry(QRect(topLeft, QSize(qRound(f.width()), qRound(f.height()))));
}

QRectF QtOwnWindows::frame(const QWidget* window) const {
    if (!window) return {};
    if (const auto it = emptyFrames_.constFind(window); it != emptyFrames_.cend()) return *it;
    const QRect g = window->geometry();
    const double h = primaryHeight();
    return {double(g.x()), h - g.y() - g.height(), double(g.width()), double(g.height())};
}

void QtOwnWindows::orderFront(QWidget* window) {
    if (!window) return;
    forgetGone();
    window->show();
    window->raise();
    order_.removeIf([window](const QPointer<QWidget>& w) { return w == window; });
    order_.prepend(window);
    record(QStringLiteral("ownWindows.orderFront"), window);
}

void QtOwnWindows::orderOut(QWidget* window) {
    if (!window) return;
    forgetGone();
    const bool wasVisible = window->isVisible();
    window->hide();
    order_.removeIf([window](const QPointer<QWidget>& w) { return w == window; });
    if (key_ == window) key_.clear();
    if (wasVisible) record(QStringLiteral("ownWindows.orderOut"), window);
}

void QtOwnWindows::orderBelow(QWidget* window, QWidget* relativeTo) {
    if (!window || !relativeTo || window == relativeTo) return;
    forgetGone();
    const bool wasVisible = window->isVisible();
    placeBelow(window, relativeTo);
    order_.removeIf([window](const QPointer<QWidget>& w) { return w == window; });
    const qsizetype at = order_.indexOf(relativeTo);
    if (at < 0) order_.append(window);
    else order_.insert(at + 1, window);
    if (!wasVisible) record(QStringLiteral("ownWindows.orderBelow"), window, {{QStringLiteral("relativeTo"), relativeTo->objectName()}});
}

void QtOwnWindows::placeBelow(QWidget* window, QWidget* relativeTo) {
    if (!window->isVisible()) window->show();
    window->stackUnder(relativeTo);
}

void QtOwnWindows::makeKey(QWidget* window) {
    if (!window || !attributes_.value(window, WindowAttributes{}).canBecomeKey) return;
    window->activateWindow();
    key_ = window;
    record(QStringLiteral("ownWindows.makeKey"), window);
}

bool QtOwnWindows::isKey(const QWidget* window) const { return window && key_ == window; }

bool QtOwnWindows::isVisible(const QWidget* window) const { return window && window->isVisible(); }

quint32 QtOwnWindows::windowNumber(QWidget* window) {
    if (!window || !window->isVisible()) return 0;
    return quint32(window->winId());
}

QList<QWidget*> QtOwnWindows::orderedWindows() const {
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : order_)
        if (w && w->isVisible()) out.append(w.data());
    return out;
}

void QtOwnWindows::setEventFilter(QWidget* window, EventFilter filter) { router_->setFilter(window, std::move(filter)); }

void QtOwnWindows::setInputRegion(QWidget* window, const QRegion& region) {
    if (!window || router_->inputRegion(window) == region) return;
    watch(window);
    router_->setInputRegion(window, region);
    const QRect bounds = region.boundingRect();
    record(QStringLiteral("ownWindows.setInputRegion"), window,
           {{QStringLiteral("rects"), qint64(region.rectCount())},
            {QStringLiteral("bounds"), ValueList{qint64(bounds.x()), qint64(bounds.y()), qint64(bounds.width()),
                                                 qint64(bounds.height())}}});
}

QRegion QtOwnWindows::inputRegion(const QWidget* window) const { return router_->inputRegion(window); }

Subscription QtOwnWindows::addTrackingArea(QWidget* view, const QRectF& rect, quint64 options, Cb<> entered,
                                           Cb<> exited) {
    if (!view) return {};
    auto* area = new TrackingArea(view, rect, std::move(entered), std::move(exited));  // owned by the view
    record(QStringLiteral("ownWindows.addTrackingArea"), view,
           {{QStringLiteral("rect"), ValueList{rect.x(), rect.y(), rect.width(), rect.height()}},
            {QStringLiteral("options"), qint64(options)}});
    return Subscription(std::make_shared<Subscription::Token>(), [area = QPointer<TrackingArea>(area)] { delete area.data(); });
}

}  // namespace platform
