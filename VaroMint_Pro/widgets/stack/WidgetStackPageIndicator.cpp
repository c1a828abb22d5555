#include "VaroMint_Pro/widgets/stack/WidgetStackPageIndicator.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/icons/DockHoverVisibility.h"
#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackDotsPageIndicator.h"

namespace varomint {

namespace {

MagnificationAwareCountdownIndicator::Fields barFields(const WidgetStackPageIndicator::Fields& f) {
    return {f.count,        f.activeIndex,          f.primaryIndex,
            f.isVerticalDock, f.transitionDirection, f.autoReturnTimer,
            f.dockBackgroundRadius, f.sizeBarsInsideDockContainer, f.dockFrameStore,
            f.iconSize,     f.magnificationCoordinator};
}

WidgetStackDotsPageIndicator::Fields dotFields(const WidgetStackPageIndicator::Fields& f) {
    return {f.count, f.activeIndex, f.isVerticalDock, f.iconSize, WidgetStackPageIndicator::kDotSize,
            WidgetStackPageIndicator::kDotSpacing};
}

}  // namespace

WidgetStackPageIndicator::WidgetStackPageIndicator(Fields fields, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFields(std::move(fields));
}

WidgetStackPageIndicator::~WidgetStackPageIndicator() = default;

void WidgetStackPageIndicator::setFields(Fields fields) {
    const bool newHoverState = fields.hoverState != fields_.hoverState || !hover_;
    fields_ = std::move(fields);
    if (newHoverState) {
        disconnect(hover_);
        if (DockIconHoverState* hover = fields_.hoverState)
            hover_ = connect(hover, &DockIconHoverState::isHoveredChanged, this, &WidgetStackPageIndicator::updateOpacity);
    }
    rebuild();
    updateOpacity();
    updateGeometry();
}

MagnificationAwareCountdownIndicator* WidgetStackPageIndicator::barStrip() const { return bar_; }

WidgetStackDotsPageIndicator* WidgetStackPageIndicator::dots() const { return dots_; }

double WidgetStackPageIndicator::visibleOpacity() const {
    const bool hovered = fields_.hoverState && fields_.hoverState->isHovered();
    return DockHoverVisibility{fields_.isEnabled}.opacity(hovered);
}

void WidgetStackPageIndicator::rebuild() {
    const bool wantsBar = fields_.style == WidgetStackPageIndicatorStyle::bar;
    const bool wantsDots = fields_.style == WidgetStackPageIndicatorStyle::dots;
    if (!wantsBar && bar_) delete bar_.data();
    if (!wantsDots && dots_) delete dots_.data();
    if (wantsBar) {
        if (bar_) bar_->setFields(barFields(fields_));
        else bar_ = new MagnificationAwareCountdownIndicator(barFields(fields_), this);
        bar_->setGeometry(rect());
    }
    if (wantsDots) {
        if (dots_) dots_->setFields(dotFields(fields_));
        else dots_ = new WidgetStackDotsPageIndicator(dotFields(fields_), this);
        dots_->setGeometry(rect());
    }
}

void WidgetStackPageIndicator::updateOpacity() {
    // Fully there or not at all; the indicator keeps its size either way.
    const bool visible = visibleOpacity() > 0;
    for (QWidget* drawing : {static_cast<QWidget*>(bar_.data()), static_cast<QWidget*>(dots_.data())})
        if (drawing) drawing->setVisible(visible);
}

QSize WidgetStackPageIndicator::sizeHint() const {
    if (bar_) return bar_->sizeHint();
    if (dots_) return dots_->sizeHint();
    return {0, 0};
}

void WidgetStackPageIndicator::resizeEvent(QResizeEvent* event) {
    for (QWidget* drawing : {static_cast<QWidget*>(bar_.data()), static_cast<QWidget*>(dots_.data())})
        if (drawing) drawing->setGeometry(rect());
    QWidget::resizeEvent(event);
}

}  // namespace varomint
