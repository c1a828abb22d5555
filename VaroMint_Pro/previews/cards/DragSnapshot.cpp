#include "VaroMint_Pro/previews/cards/DragSnapshot.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QWidget>

namespace varomint {

void registerDragSnapshotView(WindowPreviewPanelContent& panel, const QString& id, QWidget* view) {
    auto& views = *panel.state().dragSnapshotViews;
    if (view)
        views.insert(id, QPointer<QWidget>(view));
    else
        views.remove(id);
}

DragSnapshot dragSnapshotImage(const WindowPreviewPanelContent& panel, const QString& id) {
    const double cardWidth = panel.configuration().cardWidth;
    const auto& views = *panel.state().dragSnapshotViews;
    const auto found = views.constFind(id);
    if (found == views.cend() || !*found)
        return {std::nullopt, QSizeF(cardWidth, WindowPreviewPanelContent::kImageAspect * cardWidth)};
    QWidget* view = *found;
    const QRect bounds = view->rect();
    if (bounds.width() <= 0 || bounds.height() <= 0) return {std::nullopt, QSizeF(bounds.size())};
    QWidget* window = view->window();
    if (window == view || !view->isVisible()) return {std::nullopt, QSizeF(bounds.size())};
    const QRect inWindow(view->mapTo(window, QPoint(0, 0)), bounds.size());
    const QRect visible = inWindow.intersected(window->rect());
    if (visible.isEmpty()) return {std::nullopt, QSizeF(bounds.size())};
    QImage image = window->grab(inWindow).toImage();
    return {std::move(image), QSizeF(bounds.size())};
}

}  // namespace varomint
