#include "VaroMint_Pro/settingspages/cards/MiniDock.h"

namespace varomint {

MiniDock::MiniDock(DockStyle /*style*/, double /*iconScale*/, int /*iconCount*/, bool /*showProfileButton*/, bool /*highlightProfileButton*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
