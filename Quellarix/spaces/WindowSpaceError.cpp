#include "Quellarix/spaces/WindowSpaceError.h"

namespace quellarix {

QString WindowSpaceError::description() const {
    switch (kind) {
    case Kind::operationUnavailable:
        return QStringLiteral("The SkyLight operation %1 is unavailable").arg(name);
    case Kind::invalidSpace:
        return QStringLiteral("Managed Desktop space %1 does not exist").arg(space);
    case Kind::currentSpaceUnavailable:
        return QStringLiteral("The current managed Desktop space could not be resolved");
    }
    return {};
}

}  // namespace quellarix
