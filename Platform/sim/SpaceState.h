#pragma once

#include <QList>
#include <QString>

namespace platform::sim {

// A desktop space of the simulated desktop.
struct SpaceState {
    quint64 id = 0;
    QString uuid;
    qint64 type = 0;  // 0 a user desktop, 4 a full-screen space

    bool operator==(const SpaceState&) const = default;
};

// The spaces of one display, and the one it shows.
struct DisplaySpacesState {
    quint32 display = 0;
    quint64 current = 0;
    QList<SpaceState> spaces;

    bool operator==(const DisplaySpacesState&) const = default;
};

}  // namespace platform::sim
