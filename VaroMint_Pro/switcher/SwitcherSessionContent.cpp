#include "VaroMint_Pro/switcher/SwitcherSessionContent.h"

namespace varomint {

void SwitcherSessionContent::beginSession(const SwitcherPanelRequest&) {}

}  // namespace varomint
