#include "Quellarix/windowserver/ExposeStateSignal.h"

#include "Quellarix/windowserver/SkyLightConnectionNotifier.h"

#include <QPointer>

namespace quellarix {

ExposeStateSignal::ExposeStateSignal(QObject* parent) : QObject(parent) {}

ExposeStateSignal::~ExposeStateSignal() = default;

void ExposeStateSignal::start() {
    if (notifier_) return;
    QPointer<ExposeStateSignal> self(this);
    notifier_ = SkyLightConnectionNotifier::create(
        {SkyLightEvent::exposeTransitionBegan, SkyLightEvent::dockExposeStateChanged},
        [self](SkyLightEvent event, const std::optional<QByteArray>&) {
            if (!self) return;
            emit self->events(event == SkyLightEvent::exposeTransitionBegan ? ExposeEvent::transitionBegan
                                                                            : ExposeEvent::stateChanged);
        });
    if (notifier_) emit isStartedChanged(true);
}

void ExposeStateSignal::stop() {
    if (!notifier_) return;
    notifier_.reset();
    emit isStartedChanged(false);
}

}  // namespace quellarix
