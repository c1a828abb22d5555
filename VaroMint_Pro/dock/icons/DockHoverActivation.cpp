#include "VaroMint_Pro/dock/icons/DockHoverActivation.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

namespace {

constexpr double kControlEnterDelay = 0.035;
constexpr double kControlExitDelay = 0.06;

}  // namespace

DockHoverActivation::Config DockHoverActivation::Config::settingsButton(const QString& iconId) {
    return {QStringLiteral("settingsButtonHover"), iconId, kControlEnterDelay, kControlExitDelay};
}

DockHoverActivation::Config DockHoverActivation::Config::pagedDockControl(const QString& iconId) {
    return {QStringLiteral("pagedDockControl.") + iconId, iconId, kControlEnterDelay, kControlExitDelay};
}

DockHoverActivation::DockHoverActivation(DockIconHoverState* hoverState, Config config,
                                         std::function<void()> onActivate, std::function<void()> onDeactivate,
                                         DockIconHoverSuppression& suppression, QObject* parent)
    : QObject(parent),
      hoverState_(hoverState),
      config_(std::move(config)),
      onActivate_(std::move(onActivate)),
      onDeactivate_(std::move(onDeactivate)),
      suppression_(suppression) {}

DockHoverActivation::~DockHoverActivation() {
    // The deferred entry holds only a guarded pointer, but it must not take the scope's place.
    suppression_.cancelDeferredResume(config_.suppressionScope, config_.suppressionKey);
}

void DockHoverActivation::attach(QWidget* content) {
    content->setAttribute(Qt::WA_Hover);
    content->installEventFilter(this);
}

bool DockHoverActivation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter: handleHover(true); break;
    case QEvent::Leave: handleHover(false); break;
    case QEvent::Hide: disappear(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void DockHoverActivation::handleHover(bool isInside) {
    if (suppression_.isSuppressed()) {
        if (isInside) {
            suppression_.deferResume(config_.suppressionScope, config_.suppressionKey,
                                     [self = QPointer(this)] {
                                         if (self) self->resumeDeferredEntry();
                                     });
        } else {
            suppression_.cancelDeferredResume(config_.suppressionScope, config_.suppressionKey);
            endHover();
        }
        return;
    }
    // An entry deferred during the last scroll must not fire after the pointer has left.
    if (!isInside) suppression_.cancelDeferredResume(config_.suppressionScope, config_.suppressionKey);
    apply(session_.transition(isInside, config_.enterDelay, config_.exitDelay));
}

void DockHoverActivation::apply(DockHoverSessionGate::Transition decision) {
    works_.apply(decision, {.entryFired = [this](quint64 generation) {
                                if (session_.commitEntry(generation)) activate();
                            },
                            .exitFired = [this](quint64 generation) {
                                if (session_.commitExit(generation)) deactivate();
                            },
                            .activateNow = [this] { activate(); }});
}

void DockHoverActivation::endHover() {
    session_.reset();
    works_.cancel();
    deactivate();
}

void DockHoverActivation::disappear() {
    suppression_.cancelDeferredResume(config_.suppressionScope, config_.suppressionKey);
    endHover();
}

void DockHoverActivation::resumeDeferredEntry() {
    // The replayed entry starts an active session, voiding every earlier step, so that the next
    // leave schedules the normal exit instead of leaving the element hovered.
    session_.reset();
    works_.cancel();
    apply(session_.enter(0));
}

void DockHoverActivation::activate() {
    if (!hoverState_ || hoverState_->isHovered()) return;
    hoverState_->setHovered(true);
    if (onActivate_) onActivate_();
}

void DockHoverActivation::deactivate() {
    if (!hoverState_ || !hoverState_->isHovered()) return;
    hoverState_->setHovered(false);
    if (onDeactivate_) onDeactivate_();
}

}  // namespace varomint
