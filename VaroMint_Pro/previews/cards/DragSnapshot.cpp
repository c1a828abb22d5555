#include "VaroMint_Pro/previews/cards/DragSnapshot.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

void registerDragSnapshotView(WindowPreviewPanelContent& panel, const QString& id, QWidget* view) {
    auto& views = *panel.state().dragSnapshotViews;
    if (view)
        views.insert(id, QPointer<QWidget>(view));
    else
        views.remove(id);
}

std::function<void(const QString& id, QWidget* view)> dragSnapshotReporter(WindowPreviewPanelContent& panel,
                                                                          QWidget* owner) {
    return [panel = QPointer<WindowPreviewPanelContent>(&panel), owner = QPointer<QWidget>(owner)](const QString& id,
                                                                                                 QWidget* view) {
        if (!panel) return;
        if (!view) {
            // An owner that replaced this one under the same id keeps its entry.
            const QPointer<QWidget> registered = panel->state().dragSnapshotViews->value(id);
            if (registered && (!owner || registered->parentWidget() != owner)) return;
        }
        registerDragSnapshotView(*panel, id, view);
    };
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
