#include "VaroMint_Pro/widgets/stack/WidgetPageAnimator.h"

#include <QGraphicsOpacityEffect>

namespace varomint {

namespace {

// The effect draws the page anew as it changes, which the page itself does not tell.
void setOpacity(QWidget* page, double opacity) {
    if (!page) return;
    if (opacity >= 1) {
        if (page->graphicsEffect()) {
            page->setGraphicsEffect(nullptr);
            reportDrawingChange(*page);
        }
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(page->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(page);
        page->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
    reportDrawingChange(*page);
}

}  // namespace

WidgetPageAnimator::WidgetPageAnimator(qint64 activeIndex, PageBuilder content, QWidget* parent,
                                       SpringCurve animation)
    : QWidget(parent), state_(activeIndex, animation), content_(std::move(content)) {
    showPage(state_.shownIndex(), std::nullopt);
}

WidgetPageAnimator::~WidgetPageAnimator() { transition_.stop(); }

void WidgetPageAnimator::setActiveIndex(qint64 index) {
    if (const std::optional<WidgetPageAnimation::Change> change = state_.setActiveIndex(index, currentAnimationSpeed()))
        showPage(change->displayedIndex, change->animation);
}

void WidgetPageAnimator::reloadPage() { showPage(state_.shownIndex(), std::nullopt); }

QSize WidgetPageAnimator::sizeHint() const { return page_ ? page_->sizeHint() : QWidget::sizeHint(); }

void WidgetPageAnimator::showEvent(QShowEvent* event) {
    state_.appeared();
    QWidget::showEvent(event);
}

void WidgetPageAnimator::resizeEvent(QResizeEvent* event) {
    for (QWidget* page : {page_.data(), leaving_.data()})
        if (page) page->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void WidgetPageAnimator::showPage(qint64 index, std::optional<SpringCurve> animation) {
    transition_.stop();
    // A page still fading out from an earlier change goes at once.
    if (leaving_) delete leaving_.data();
    if (animation && page_) {
        leaving_ = page_;
    } else if (page_) {
        delete page_.data();
    }
    page_ = content_ ? content_(index, this) : nullptr;
    if (page_) {
        page_->setParent(this);
        page_->setGeometry(rect());
        page_->show();
    }
    if (!leaving_) {
        setProgress(1);
        return;
    }
    leaving_->raise();
    setProgress(0);
    transition_.start(*animation, [this](double progress) { setProgress(progress); }, [this] { finishTransition(); });
}

void WidgetPageAnimator::setProgress(double progress) {
    progress_ = progress;
    setOpacity(page_, progress);
    setOpacity(leaving_, 1 - progress);
}

void WidgetPageAnimator::finishTransition() {
    if (leaving_) delete leaving_.data();
    setProgress(1);
}

}  // namespace varomint
