#include "VaroMint_Pro/keyboard/CommandKey.h"

#include <QGuiApplication>

namespace varomint {

bool isCommandKeyHeld() {
    // Qt reports the Command key as the control modifier.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

}  // namespace varomint
