#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <typeinfo>

namespace varomint {

namespace {

// The children Qt paints: shown, inside the window, with updates on (Qt leaves the others out).
bool paintedChild(const QObject* child) {
    if (!child->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(child);
    return !w->isWindow() && !w->isHidden() && w->updatesEnabled();
}

// `self`: the view as a SelfDrawingView, if it is one.
bool drawableSelf(const QWidget& view, const SelfDrawingView* self) {
    if (view.graphicsEffect() && view.graphicsEffect()->isEnabled() && !(self && self->drawsViewsUnder()))
        return false;
    // Qt paints a background of its own or leaves the widgets beneath out for these.
    if (view.autoFillBackground() || view.testAttribute(Qt::WA_OpaquePaintEvent) ||
        view.testAttribute(Qt::WA_PaintOnScreen) || view.testAttribute(Qt::WA_StyledBackground) ||
        view.testAttribute(Qt::WA_TintedBackground) || view.testAttribute(Qt::WA_NativeWindow) ||
        !view.mask().isEmpty())
        return false;
    if (self) return self->drawsSelf();
    // A bare QWidget draws nothing of its own.
    return typeid(view) == typeid(QWidget);
}

bool drawableTree(const QWidget& view);

bool drawableViewsUnder(const QWidget& view) {
    for (const QObject* child : view.children())
        if (paintedChild(child) && !drawableTree(*static_cast<const QWidget*>(child))) return false;
    return true;
}

bool drawableTree(const QWidget& view) {
    const auto* self = dynamic_cast<const SelfDrawingView*>(&view);
    if (!drawableSelf(view, self)) return false;
    // One that draws the views under it finds out itself how it draws them.
    if (self && self->drawsViewsUnder()) return true;
    return drawableViewsUnder(view);
}

void drawTree(QWidget& view, QPaintDevice& picture, const QPoint& origin, const QRegion& clip);

void drawViewsUnder(QWidget& view, QPaintDevice& picture, const QPoint& origin, const QRegion& clip) {
    for (QObject* child : view.children()) {
        if (!paintedChild(child)) continue;
        auto* w = static_cast<QWidget*>(child);
        const QRect frame = w->geometry();
        drawTree(*w, picture, origin + frame.topLeft(), (clip & frame).translated(-frame.topLeft()));
    }
}

// `clip` is in `view`'s coordinates; `origin` is where the view's origin lies in the picture.
void drawTree(QWidget& view, QPaintDevice& picture, const QPoint& origin, const QRegion& clip) {
    if (clip.isEmpty()) return;
    if (auto* self = dynamic_cast<SelfDrawingView*>(&view)) {
        // Clipped as Qt clips a paint event: a clip of the engine's own, which no clip the
        // drawing sets can widen.
        QPaintEngine* engine = picture.paintEngine();
        const double ratio = picture.devicePixelRatio();
        engine->setSystemClip(QTransform::fromScale(ratio, ratio).map(clip.translated(origin)));
        {
            QPainter painter(&picture);
            painter.translate(origin);
            // What QPainter::begin on the view would take from it.
            const QPalette& palette = view.palette();
            painter.setPen(QPen(palette.brush(view.foregroundRole()), 1));
            painter.setBackground(palette.brush(view.backgroundRole()));
            painter.setFont(view.font());
            painter.setLayoutDirection(view.layoutDirection());
            self->drawSelf(painter, clip);
        }
        engine->setSystemClip(QRegion());
        if (self->drawsViewsUnder()) return;
    }
    drawViewsUnder(view, picture, origin, clip);
}

}  // namespace

bool drawsViewTreeDirectly(const QWidget& root) {
    // A shown view has no moves or resizes pending, which Qt's pass would deliver first.
    return root.isVisible() && !root.isWindow() && drawableTree(root);
}

void renderViewTree(QWidget& root, QPaintDevice& picture, const QRegion& area) {
    const QRegion within = area.isEmpty() ? QRegion(root.rect()) : area;
    renderViewTree(root, picture, within.boundingRect().topLeft(), within);
}

void renderViewTree(QWidget& root, QPaintDevice& picture, const QPoint& offset, const QRegion& area) {
    const QRegion within = area.isEmpty() ? QRegion(root.rect()) : area;
    if (!drawsViewTreeDirectly(root) || !picture.paintEngine() || picture.paintingActive()) {
        root.render(&picture, offset, within, QWidget::DrawChildren);
        return;
    }
    drawTree(root, picture, offset - within.boundingRect().topLeft(), within);
}

QPixmap pictureOfViewsUnder(QWidget& root, double devicePixelRatio) {
    if (!root.isVisible() || root.isWindow() || !drawableViewsUnder(root)) return {};
    QPixmap picture((QSizeF(root.size()) * devicePixelRatio).toSize());
    if (picture.isNull()) return {};
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    drawViewsUnder(root, picture, QPoint(), QRegion(root.rect()));
    return picture;
}

}  // namespace varomint
