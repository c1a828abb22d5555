#pragma once

#include "Quellarix/spaces/ManagedSpace.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace quellarix {

// One display with its managed spaces, in the window server's order.
struct ManagedDisplay {
    QString displayIdentifier;  // the display UUID as text, or a decimal display number
    quint64 currentSpaceID = 0;
    QList<ManagedSpace> spaces;

    bool operator==(const ManagedDisplay&) const = default;
};

}  // namespace quellarix
