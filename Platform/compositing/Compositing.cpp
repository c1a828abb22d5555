#include "Platform/compositing/Compositing.h"

#include <QWidget>

namespace platform {

// Qt keeps a top-level widget's mask and hands it to the window system (the X shape extension
// on X11) whenever the native window is made.
void Compositing::setShape(QWidget* window, const QRegion& shape) {
    if (!window || window->mask() == shape) return;
    if (shape.isEmpty()) window->clearMask();
    else window->setMask(shape);
}

QRegion Compositing::shape(const QWidget* window) const { return window ? window->mask() : QRegion(); }

}  // namespace platform
