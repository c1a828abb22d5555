#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QWidget>

namespace varomint {

void reportDrawingChange(QWidget& view) {
    for (QWidget* w = &view; w; w = w->parentWidget()) {
        if (auto* listener = dynamic_cast<DrawingChangeListener*>(w)) {
            listener->drawingChanged();
            return;
        }
    }
}

void redraw(QWidget& view) {
    view.update();
    reportDrawingChange(view);
}

}  // namespace varomint
