#include "VaroMint_Pro/dock/view/row/DockContentLayout.h"

namespace varomint {

DockContentLayout::Measured DockContentLayout::measure(const Proposal& proposal, const QList<Measure>& children) const {
    Measured m{children.front()(proposal), std::nullopt};
    if (children.size() >= 2) {
        const Proposal beyond = isHorizontal(position) ? Proposal{m.first.width(), std::nullopt}
                                                       : Proposal{std::nullopt, m.first.height()};
        m.second = children[1](beyond);
    }
    return m;
}

QSizeF DockContentLayout::sizeThatFits(const Proposal& proposal, const QList<Measure>& children) const {
    if (children.isEmpty()) return {0, 0};
    const Measured m = measure(proposal, children);
    const QSizeF beyond = m.second.value_or(QSizeF(0, 0));
    if (isHorizontal(position)) return {m.first.width(), m.first.height() + chin + beyond.height()};
    return {m.first.width() + chin + beyond.width(), m.first.height()};
}

QList<QRectF> DockContentLayout::place(const QPointF& origin, const Proposal& proposal,
                                       const QList<Measure>& children) const {
    if (children.isEmpty()) return {};
    const Measured m = measure(proposal, children);
    const double w1 = m.first.width(), h1 = m.first.height();
    const double x0 = origin.x(), y0 = origin.y();
    if (!m.second) {
        QPointF at(x0, y0);
        if (position == DockPosition::top) at.ry() += chin;
        if (position == DockPosition::left) at.rx() += chin;
        return {QRectF(at, m.first)};
    }
    const double w2 = m.second->width(), h2 = m.second->height();
    switch (position) {
    case DockPosition::bottom:
        return {QRectF(x0, y0, w1, h1), QRectF(x0, y0 + h1 + chin, w1, h2)};
    case DockPosition::top:
        return {QRectF(x0, y0 + h2 + chin, w1, h1), QRectF(x0, y0, w1, h2)};
    case DockPosition::left:
        return {QRectF(x0 + w2 + chin, y0, w1, h1), QRectF(x0, y0, w2, h1)};
    case DockPosition::right:
        break;
    }
    return {QRectF(x0, y0, w1, h1), QRectF(x0 + w1 + chin, y0, w2, h1)};
}

}  // namespace varomint
