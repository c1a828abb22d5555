#include "Platform/sim/SimWindowOverview.h"

#include "Platform/sim/Journal.h"

#include <QStringList>

namespace platform::sim {

void SimWindowOverview::showWindows(const QList<std::uint32_t>& windowIds, Cb<bool> done) {
    if (kind_ == Kind::none) {
        done(false);
        return;
    }
    QStringList ids;
    for (std::uint32_t id : windowIds) ids << QString::number(id);
    journal_.record(QStringLiteral("overview.showWindows"), {{QStringLiteral("windows"), ids.join(u',')}});
    done(true);
}

}  // namespace platform::sim
