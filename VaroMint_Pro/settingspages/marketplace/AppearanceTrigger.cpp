#include "VaroMint_Pro/settingspages/marketplace/AppearanceTrigger.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace varomint {

AppearanceTrigger::AppearanceTrigger(QWidget& watched, std::function<void()> onAppear)
    : QObject(&watched), watched_(watched), onAppear_(std::move(onAppear)) {
    watched_.installEventFilter(this);
}

AppearanceTrigger::~AppearanceTrigger() {
    if (pending_) *pending_ = false;
}

bool AppearanceTrigger::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &watched_) return false;
    if (event->type() == QEvent::Hide && pending_) {
        *std::exchange(pending_, nullptr) = false;
    } else if (event->type() == QEvent::Show && !event->spontaneous() && !pending_) {
        pending_ = std::make_shared<bool>(true);
        platform::Platform::current().executor().main().post(
            [self = QPointer<AppearanceTrigger>(this), pending = pending_] {
                if (!*pending || !self) return;
                self->pending_.reset();
                if (self->onAppear_) self->onAppear_();
            });
    }
    return false;
}

}  // namespace varomint
