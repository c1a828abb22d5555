#include "VaroMint_Pro/settingspages/root/SettingsNavigationState.h"

namespace varomint {

void SettingsNavigationState::setRequestedPage(int page) {
    if (requestedPage_ == page) return;
    requestedPage_ = page;
    emit requestedPageChanged();
}

}  // namespace varomint
