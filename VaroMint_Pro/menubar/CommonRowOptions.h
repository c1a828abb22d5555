#pragma once

#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <functional>

namespace varomint {

// The values every row of the command panels shares: no subtitle, not destructive, nothing to
// drag, the row's own fonts and padding, icon size 22, trailing content always shown, and the
// panel text and spacing settings as they are now.
DrawerActionRow::Options commonRowOptions(const QString& title, IconContent icon, std::function<void()> action);

}  // namespace varomint
