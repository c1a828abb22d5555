#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>

namespace quellarix {

// The interaction times for windows the library has never seen used: the window manager's
// stacking stands in for their use, topmost first and the active window before all, so the
// window used before the active one comes second. Each is a millisecond before the one above
// it, all before `before`; a window listed twice keeps its higher place.
QHash<quint32, QDateTime> stackingInteractionTimes(const QList<quint32>& frontToBack, std::optional<quint32> active,
                                                   const QDateTime& before);

}  // namespace quellarix
