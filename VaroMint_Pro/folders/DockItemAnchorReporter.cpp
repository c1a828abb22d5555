#include "VaroMint_Pro/folders/DockItemAnchorReporter.h"

#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

DockItemAnchorReporter::DockItemAnchorReporter(QWidget* widget, QString id,
                                               std::weak_ptr<DockItemAnchorRegistry> registry)
    : QObject(widget), widget_(widget), id_(std::move(id)), registry_(std::move(registry)) {
    widget->installEventFilter(this);
    watchAncestors();
    if (widget->isVisible()) report();
}

void DockItemAnchorReporter::watchAncestors() {
    for (const QPointer<QWidget>& ancestor : std::as_const(ancestors_))
        if (ancestor) ancestor->removeEventFilter(this);
    ancestors_.clear();
    if (!widget_) return;
    // Moving the window itself leaves every frame inside it where it is.
    for (QWidget* ancestor = widget_->parentWidget(); ancestor && !ancestor->isWindow();
         ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        ancestors_.append(ancestor);
    }
}

void DockItemAnchorReporter::report() {
    const std::shared_ptr<DockItemAnchorRegistry> registry = registry_.lock();
    if (!widget_ || !registry) return;
    QWidget* window = widget_->window();
    const QPoint origin = widget_->mapTo(window, QPoint(0, 0));
    registry->setGlobalFrame(id_, QRectF(QPointF(origin), QSizeF(widget_->size())));
}

bool DockItemAnchorReporter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == widget_) {
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) report();
    } else if (type == QEvent::Move) {
        report();
    }
    if (type == QEvent::ParentChange) {
        watchAncestors();
        report();
    }
    return QObject::eventFilter(watched, event);
}

DockItemAnchorReporter* OptionalAnchorReporter::attach(QWidget* widget, const QString& id,
                                                       const std::shared_ptr<DockItemAnchorRegistry>& registry) {
    if (!registry || !widget) return nullptr;
    return new DockItemAnchorReporter(widget, id, registry);
}

}  // namespace varomint
