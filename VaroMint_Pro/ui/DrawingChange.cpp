#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QWidget>

#include <typeinfo>

namespace varomint {

void reportDrawingChange(QWidget& view) {
    for (QWidget* w = &view; w; w = w->parentWidget()) {
        if (auto* listener = dynamic_cast<DrawingChangeListener*>(w)) {
            listener->drawingChanged();
            return;
        }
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

bool everyViewReportsDrawingChanges(const QWidget& root) {
    if (!reports(root)) return false;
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
