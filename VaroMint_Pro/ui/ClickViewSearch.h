#pragma once

#include <QPointF>
#include <QWidget>

namespace varomint {

namespace detail {
// `point` in the window's top-left coordinates.
template <typename View>
View* findClickViewAt(QWidget* view, QPointF point) {
    const QObjectList& children = view->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child->isWindow()) continue;
        if (View* found = findClickViewAt<View>(child, point)) return found;
    }
    auto* match = dynamic_cast<View*>(view);
    if (!match) return nullptr;
    const QPointF local = view->mapFrom(view->window(), point);
    const QRectF bounds(view->rect());
    const bool inside = local.x() >= bounds.left() && local.x() < bounds.left() + bounds.width() &&
                        local.y() >= bounds.top() && local.y() < bounds.top() + bounds.height();
    return inside ? match : nullptr;
}
}  // namespace detail

// The front-most view of type `View` under the point in the tree of `root`, searched depth
// first: the children from the top of the stack down, each with its whole subtree before the
// next, then the view itself. `windowPoint` is in the window coordinates events carry (origin
// at the bottom left, y up), as the pointer filter's click views receive it. Null when there is
// none.
template <typename View>
View* findClickView(QWidget* root, QPointF windowPoint) {
    if (!root) return nullptr;
    return detail::findClickViewAt<View>(root, QPointF(windowPoint.x(), root->window()->height() - windowPoint.y()));
}

}  // namespace varomint
