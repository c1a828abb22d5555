#pragma once

#include "Platform/ax/AXElement.h"

#include <QList>
#include <QSet>

#include <optional>

namespace quellarix {

// The answer of one remote-token sweep.
struct RemoteTokenSweepResult {
    QList<platform::AXElement> found;  // in the order found
    QSet<quint32> unreached;           // wanted window ids still not found
    std::optional<quint64> nextToken;  // where to resume; none when the sweep ended
};

}  // namespace quellarix
