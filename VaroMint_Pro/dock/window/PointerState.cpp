#include "VaroMint_Pro/dock/window/PointerState.h"

#include "Quellarix/windowserver/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>

namespace varomint {

PointerState PointerState::system() {
    return {[] { return quellarix::ScreenCoordinates::flipPoint(QCursor::pos()); },
            [] { return quint32(QGuiApplication::mouseButtons().toInt()); }};
}

}  // namespace varomint
