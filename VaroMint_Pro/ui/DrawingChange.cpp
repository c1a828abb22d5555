#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QWidget>

#include <typeinfo>

namespace varomint {

DrawingChangeListener* drawingChangeListenerOf(const QWidget& view) {
    for (const QWidget* w = &view; w; w = w->parentWidget())
        if (auto* listener = dynamic_cast<DrawingChangeListener*>(const_cast<QWidget*>(w))) return listener;
    return nullptr;
}

void reportDrawingChange(QWidget& view) {
    for (QWidget* w = &view; w; w = w->parentWidget()) {
        if (auto* effect = dynamic_cast<DrawingChangeListener*>(w->graphicsEffect())) effect->drawingChanged();
        if (auto* listener = dynamic_cast<DrawingChangeListener*>(w)) {
            listener->drawingChanged();
            return;
        }
    }
}

void watchViewTree(QWidget& root, QObject& filter) {
    root.installEventFilter(&filter);
    for (QWidget* child : root.findChildren<QWidget*>()) child->installEventFilter(&filter);
}

bool drawsAnewInWatchedTree(QObject& filter, const QObject& watched, const QEvent& event) {
    switch (event.type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<const QChildEvent&>(event).child())) watchViewTree(*child, filter);
        return true;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ChildRemoved:
    case QEvent::ZOrderChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange: return true;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave: {
        const auto* w = qobject_cast<const QWidget*>(&watched);
        return w && w->testAttribute(Qt::WA_Hover);
    }
    default: return false;
    }
}

namespace {

bool reports(const QWidget& view) {
    if (dynamic_cast<const ReportsDrawingChanges*>(&view)) return true;
    // A bare QWidget (not a subclass, which may paint: the meta-object does not tell one without
    // its own) paints nothing unless it fills its background; an effect on it draws it anew as
    // the effect changes, which nothing reports.
    return typeid(view) == typeid(QWidget) && !view.autoFillBackground() && !view.graphicsEffect();
}

}  // namespace

bool everyViewReportsDrawingChanges(const QWidget& root) { return reports(root) && everyViewUnderReportsDrawingChanges(root); }

bool everyViewUnderReportsDrawingChanges(const QWidget& root) {
    for (const QObject* child : root.children())
        if (const auto* view = child->isWidgetType() ? static_cast<const QWidget*>(child) : nullptr;
            view && !view->isWindow() && !everyViewReportsDrawingChanges(*view))
            return false;
    return true;
}

void redraw(QWidget& view) {
    view.update();
    reportDrawingChange(view);
}

}  // namespace varomint
