#include "VaroMint_Pro/dock/interaction/PositionAwareStack.h"

#include <QBoxLayout>

#include <cmath>

namespace varomint {

namespace {

QBoxLayout::Direction directionFor(DockPosition position) {
    return isVertical(position) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
}

}  // namespace

PositionAwareStack::PositionAwareStack(DockPosition position, double spacing, QWidget* parent)
    : QWidget(parent), position_(position), layout_(new QBoxLayout(directionFor(position), this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(int(std::lround(spacing)));
    layout_->setAlignment(Qt::AlignCenter);
}

void PositionAwareStack::addWidget(QWidget* child) { layout_->addWidget(child, 0, Qt::AlignCenter); }

void PositionAwareStack::setPosition(DockPosition position) {
    if (position == position_) return;
    position_ = position;
    layout_->setDirection(directionFor(position));
}

}  // namespace varomint
