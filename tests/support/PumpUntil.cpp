#include "support/PumpUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <thread>

namespace varomint::test {

bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& drive,
               std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (drive) drive();
        if (done()) return true;
        if (timer.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace varomint::test
