#pragma once

#include "Platform/statusbar/StatusBar.h"

namespace platform {

// A desktop with no tray and no simulated desktop to show it on: items are kept but shown
// nowhere, so no click ever comes. [main]
class HiddenStatusBar : public StatusBar {
public:
    std::shared_ptr<StatusItem> createItem(double length) override;
    void removeItem(const std::shared_ptr<StatusItem>&) override {}
};

}  // namespace platform
