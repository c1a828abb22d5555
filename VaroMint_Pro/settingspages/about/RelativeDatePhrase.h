#pragma once

#include <QDateTime>
#include <QString>

namespace varomint {

// `date` as a phrase relative to `now` in full units, the largest unit that fits whole:
// "3 hours ago", "in 2 days", "1 minute ago"; under a second, "in 0 seconds".
QString relativeDatePhrase(const QDateTime& date, const QDateTime& now);

}  // namespace varomint
