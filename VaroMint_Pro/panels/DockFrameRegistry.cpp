#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QEvent>

namespace varomint {

DockFrameRegistry::DockFrameRegistry(PanelCoordinator& coordinator) : coordinator_(coordinator) {}

void DockFrameRegistry::setWindow(QWidget* window, std::optional<platform::Screen> screen) {
    window_ = window;
    screen_ = std::move(screen);
}

std::optional<QRectF> DockFrameRegistry::frame(const QString& id) const {
    const auto it = frames_.constFind(id);
    if (it == frames_.cend()) return std::nullopt;
    return *it;
}

std::optional<QRectF> DockFrameRegistry::toScreen(const QRectF& f) const {
    if (!window_) return std::nullopt;
    const QRectF w = platform::Platform::current().ownWindows().frame(window_);
    // Flip inside the window, then move by the window's screen origin.
    const double y = w.height() - f.y() - f.height();
    return QRectF(w.x() + f.x(), w.y() + y, f.width(), f.height());
}

std::optional<QRectF> DockFrameRegistry::screenFrame(const QString& id) const {
    const auto f = frame(id);
    if (!f) return std::nullopt;
    return toScreen(*f);
}

std::optional<QRectF> DockFrameRegistry::probeScreenFrame(const QString& id) const {
    const auto it = probes_.constFind(id);
    if (it == probes_.cend() || !*it) return std::nullopt;
    QWidget* view = *it;
    QWidget* top = view->window();
    if (!top || top == view || !top->isWindow() || (window_ && top != window_)) return std::nullopt;
    const QRectF inWindow(QPointF(view->mapTo(top, QPoint(0, 0))), QSizeF(view->size()));
    const QRectF w = platform::Platform::current().ownWindows().frame(top);
    return QRectF(w.x() + inWindow.x(), w.y() + w.height() - inWindow.y() - inWindow.height(), inWindow.width(),
                  inWindow.height());
}

void DockFrameRegistry::setFrame(const QString& id, const QRectF& f) {
    if (const auto it = frames_.constFind(id); it != frames_.cend() && *it == f) return;
    frames_.insert(id, f);
    PanelCoordinator* p = &coordinator_;
    if (!p->currentAnchorFrameKey() || *p->currentAnchorFrameKey() != id) return;
    // An item with the same id in another display's dock does not move the panel.
    const auto a = p->currentScreen();
    if (bool(a) != bool(screen_) || (a && a->objectId != screen_->objectId)) return;
    const auto r = screenFrame(id);
    if (!r || !p->currentlyDisplayedID()) return;
    p->setCurrentBaseAnchorRect(*r);
    p->updateAnchorRect(p->effectiveAnchorRect().value_or(*r));
}

void DockFrameRegistry::removeFrames(const QString& prefix, const QSet<QString>& keeping) {
    QStringList stale;
    for (auto it = frames_.cbegin(); it != frames_.cend(); ++it)
        if (it.key().startsWith(prefix) && !keeping.contains(it.key())) stale.append(it.key());
    for (const QString& id : stale) frames_.remove(id);
}

void DockFrameRegistry::registerProbe(const QString& id, QWidget* view) { probes_.insert(id, view); }

void DockFrameRegistry::removeProbe(const QString& id, QWidget* view) {
    const auto it = probes_.find(id);
    if (it == probes_.end() || !*it || it->data() != view) return;
    probes_.erase(it);
}

AnchorProbeView::AnchorProbeView(DockFrameRegistry* registry, const QString& id, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAnchorId(id, registry);
}

AnchorProbeView::~AnchorProbeView() {
    if (anchorId_ && registry_) registry_->removeProbe(*anchorId_, this);
}

void AnchorProbeView::setAnchorId(const QString& id, DockFrameRegistry* registry) {
    if (anchorId_ && *anchorId_ == id) {
        registry_ = registry;
        return;
    }
    if (anchorId_ && registry) registry->removeProbe(*anchorId_, this);
    anchorId_ = id;
    if (registry) registry->registerProbe(id, this);
    registry_ = registry;
}

// The one event filter on a widget that the frame captures of it and of the views below it
// share: an event the widget gets passes one filter however many captures follow it. A child of
// the widget; it stops filtering while no capture follows it.
class FrameWatch : public QObject {
public:
    static FrameWatch* of(QWidget* widget) {
        for (QObject* child : widget->children())
            if (auto* watch = dynamic_cast<FrameWatch*>(child)) return watch;
        return new FrameWatch(widget);
    }

    void add(FrameCapture* capture) {
        if (captures_.isEmpty()) widget_->installEventFilter(this);
        captures_.append(capture);
        ++changes_;
    }

    void remove(FrameCapture* capture) {
        captures_.removeOne(capture);
        ++changes_;
        if (captures_.isEmpty()) widget_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show && type != QEvent::ParentChange)
            return false;
        // A report may end captures or move them to other chains: the list taken here is shared
        // until one comes or goes, and is checked against the captures left only after that.
        const QList<FrameCapture*> following = captures_;
        const quint64 changes = changes_;
        const QPointer<FrameWatch> self(this);
        for (FrameCapture* capture : following) {
            if (changes_ != changes && !captures_.contains(capture)) continue;
            capture->follow(widget_, type);
            if (!self) break;
        }
        return false;
    }

private:
    explicit FrameWatch(QWidget* widget) : QObject(widget), widget_(widget) {}

    QWidget* widget_;  // the parent
    QList<FrameCapture*> captures_;  // each leaves before it goes
    quint64 changes_ = 0;  // captures come and gone
};

FrameCapture::FrameCapture(QWidget* widget, const QString& id, DockFrameRegistry* registry)
    : FrameCapture(widget, [registry, id](const QRectF& frame) {
          if (registry) registry->setFrame(id, frame);
      }) {}

FrameCapture::FrameCapture(QWidget* widget, OnFrame onFrame)
    : QObject(widget), widget_(widget), onFrame_(std::move(onFrame)) {
    watchChain();
    report();
}

FrameCapture::~FrameCapture() {
    for (const QPointer<FrameWatch>& watch : std::as_const(chain_))
        if (watch) watch->remove(this);
}

void FrameCapture::watchChain() {
    QList<QPointer<FrameWatch>> chain;
    if (widget_) {
        chain.append(FrameWatch::of(widget_));
        // The window's own moves leave every frame inside it where it is.
        for (QWidget* ancestor = widget_->parentWidget(); ancestor && !ancestor->isWindow();
             ancestor = ancestor->parentWidget())
            chain.append(FrameWatch::of(ancestor));
    }
    // The watches that stay keep their filters: the event being handled may be theirs.
    for (const QPointer<FrameWatch>& watch : std::as_const(chain))
        if (!chain_.contains(watch)) watch->add(this);
    for (const QPointer<FrameWatch>& watch : std::as_const(chain_))
        if (watch && !chain.contains(watch)) watch->remove(this);
    chain_ = std::move(chain);
}

void FrameCapture::report() {
    if (!widget_ || !widget_->window()) return;
    const QPoint origin = widget_->mapTo(widget_->window(), QPoint(0, 0));
    onFrame_(QRectF(QPointF(origin), QSizeF(widget_->size())));
}

void FrameCapture::follow(const QWidget* changed, QEvent::Type type) {
    // A new parent anywhere in the chain makes a new chain to follow.
    if (type == QEvent::ParentChange) {
        watchChain();
        report();
    } else if (type == QEvent::Move || changed == widget_) {
        report();
    }
}

}  // namespace varomint
