#include "VaroMint_Pro/previews/cards/WindowDragSnapshotAnchorView.h"

#include <QEvent>

namespace varomint {

WindowDragSnapshotAnchorView::WindowDragSnapshotAnchorView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

WindowDragSnapshotAnchorView::~WindowDragSnapshotAnchorView() = default;

bool WindowDragSnapshotAnchorView::hasWindow() const { return parentWidget() != nullptr && isVisible(); }

bool WindowDragSnapshotAnchorView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange: report(); break;
    default: break;
    }
    return handled;
}

void WindowDragSnapshotAnchorView::report() {
    if (onViewChanged_) onViewChanged_(hasWindow() ? this : nullptr);
}

}  // namespace varomint
