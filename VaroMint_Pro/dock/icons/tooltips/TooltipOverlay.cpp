#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"

#include "VaroMint_Pro/dock/icons/TooltipPillPlacement.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include <QMoveEvent>
#include <QShowEvent>

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QEvent>

namespace varomint {

namespace {

constexpr double kCrossFadeSeconds = 0.18;

}  // namespace

TooltipOverlay::TooltipOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&model_, &TooltipOverlayModel::changed, this, &TooltipOverlay::sync);
}

TooltipOverlay::~TooltipOverlay() = default;

NamePill* TooltipOverlay::pill() const { return pill_.data(); }

void TooltipOverlay::setInputs(const TooltipOverlayInputs& inputs) {
    if (inputs.magnificationState != model_.inputs().magnificationState || !magnificationChanged_) {
        disconnect(magnificationChanged_);
        // The pill follows the magnification while it moves.
        if (inputs.magnificationState)
            magnificationChanged_ = connect(inputs.magnificationState, &DockMagnificationState::changed, this,
                                            [this] { sync(TooltipOverlayModel::Transition::followSpring); });
    }
    reportOrigin();
    model_.setInputs(inputs);
}

void TooltipOverlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reportOrigin();
    model_.appeared();
}

void TooltipOverlay::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportOrigin();
}

bool TooltipOverlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == pill_.data()) emit pillFrameChanged();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TooltipOverlay::reportOrigin() {
    const QWidget* content = window();
    model_.setContainerOrigin(content == this ? QPointF() : QPointF(mapTo(content, QPoint(0, 0))));
}

void TooltipOverlay::sync(TooltipOverlayModel::Transition transition) {
    using Transition = TooltipOverlayModel::Transition;
    const auto& active = model_.active();
    if (!active) {
        delete pill_.data();
        pillSession_ = -1;
        return;
    }
    if (model_.placementSession() != pillSession_ || active->placementKey() != pillKey_) buildPill(transition);
    pill_->setName(active->name);
    pill_->setFocused(active->isFocused);
    pill_->setSubdued(active->isSubdued);
    pill_->setMediaInfo(active->mediaInfo);
    pill_->setMaxContentWidth(model_.maxContentWidth());
    pill_->setConfiguration(model_.inputs().backgroundConfiguration);

    const double target = model_.isVisible() ? 1 : 0;
    if (transition == Transition::showSpring || transition == Transition::hideSpring) {
        springTo(showAnimation_, target > shown_ ? kShowSpring : kHideSpring, shown_, target, [this] { present(); });
    } else if (transition == Transition::crossFade) {
        shown_ = 0;  // the new pill fades in as the old one fades out
        curveTo(showAnimation_, seconds(kCrossFadeSeconds), TimingCurve::easeInOut(), shown_, target, [this] { present(); });
    } else if (transition == Transition::immediate || transition == Transition::clearFade) {
        showAnimation_.stop();
        shown_ = target;
    }
    present();
    moveTo(model_.pillOffset(), model_.offsetSettled() && transition != Transition::immediate);
}

void TooltipOverlay::buildPill(TooltipOverlayModel::Transition transition) {
    const TooltipData& active = *model_.active();
    const double textSize = model_.inputs().textSize;
    const DockBackgroundConfiguration& configuration = model_.inputs().backgroundConfiguration;
    pillKey_ = active.placementKey();
    const bool newSession = model_.placementSession() != pillSession_;
    pillSession_ = model_.placementSession();
    if (pill_) delete fadingPill_.data();
    if (pill_ && transition != TooltipOverlayModel::Transition::crossFade) {
        // Only a cross-fade shows two pills; else the pill starts over with the new name.
        pill_->restart(active.name, textSize, configuration);
    } else {
        QPointer<NamePill> old = pill_;
        pill_ = new NamePill(active.name, textSize, configuration, this);
        connect(pill_, &NamePill::sizeReported, &model_, &TooltipOverlayModel::reportPillSize);
        pill_->installEventFilter(this);
        if (old) pill_->move(old->pos());
        pill_->show();
        if (old) {
            // The old pill fades out over the new one.
            fadingPill_ = old;
            fadingOpacity_ = old->opacity();
            curveTo(
                fadeAnimation_, seconds(kCrossFadeSeconds), TimingCurve::easeInOut(), fadingOpacity_, 0.0,
                [this] {
                    if (fadingPill_) fadingPill_->setPresentation(fadingOpacity_, fadingPill_->scale());
                },
                [this] { delete fadingPill_.data(); });
        }
    }
    model_.reportPillSize(QSizeF(pill_->size()));
    if (!newSession) return;
    // Measured while invisible; it shows once it stands on screen.
    const QPointer<TooltipOverlay> self(this);
    const int session = pillSession_;
    platform::Platform::current().executor().main().post([self, session] {
        if (self && self->pillSession_ == session) self->model_.pillAppeared();
    });
}

void TooltipOverlay::present() {
    if (!pill_ || !model_.active()) return;
    const double scale = model_.fadesInPlace() ? 1 : TooltipOverlayModel::kHiddenScale + (1 - TooltipOverlayModel::kHiddenScale) * shown_;
    pill_->setPresentation(shown_, scale,
                           TooltipPillPlacement::scaleAnchor(model_.active()->animationStyle, model_.inputs().dockPosition));
}

void TooltipOverlay::moveTo(QPointF offset, bool glide) {
    if (!pill_) return;
    if (!glide) {
        offsetAnimation_.stop();
        glide_ = 1;
        glideTo_ = offset;
        pill_->move(offset.toPoint());
        return;
    }
    if (offset == glideTo_) return;
    glideFrom_ = QPointF(pill_->pos());
    glideTo_ = offset;
    glide_ = 0;
    // The place follows its tile at its own pace, whatever the animation speed.
    springTo(
        offsetAnimation_, kOffsetSpring, glide_, 1.0,
        [this] {
            if (pill_) pill_->move((glideFrom_ + (glideTo_ - glideFrom_) * glide_).toPoint());
        },
        {}, 1.0);
}

}  // namespace varomint
