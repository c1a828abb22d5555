#include "Platform/app/QtApplication.h"

#include "Platform/app/TerminationSignals.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

QtApplication::QtApplication()
    : signals_(std::make_unique<TerminationSignals>([this] { terminate(); })) {}

QtApplication::~QtApplication() = default;

void QtApplication::terminate() {
    if (terminating_) return;
    terminating_ = true;
    willTerminate_.notify();
    auto* app = QCoreApplication::instance();
    if (!app) return;
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    } else {
        // Not inside the event loop yet: end it as soon as it starts.
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

Subscription QtApplication::onWillTerminate(Cb<> handler) { return willTerminate_.add(std::move(handler)); }

}  // namespace platform
