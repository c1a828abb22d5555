#include "Platform/exec/Clock.h"

#include <QTimeZone>

namespace platform {

QDateTime referenceDate() { return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC); }

QTimeZone Clock::timeZone() const { return QTimeZone::systemTimeZone(); }

double Clock::absoluteTime() const {
    return double(referenceDate().msecsTo(now())) / 1000.0;
}

}  // namespace platform
