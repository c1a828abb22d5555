#include "Quellarix/store/StackingInteractionTimes.h"

namespace quellarix {

QHash<quint32, QDateTime> stackingInteractionTimes(const QList<quint32>& frontToBack, std::optional<quint32> active,
                                                   const QDateTime& before) {
    QHash<quint32, QDateTime> times;
    qint64 rank = 0;
    const auto place = [&](quint32 id) {
        if (id == 0 || times.contains(id)) return;
        times.insert(id, before.addMSecs(-++rank));
    };
    if (active && frontToBack.contains(*active)) place(*active);
    for (const quint32 id : frontToBack) place(id);
    return times;
}

}  // namespace quellarix
