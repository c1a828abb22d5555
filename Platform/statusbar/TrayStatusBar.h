#pragma once

#include "Platform/statusbar/StatusBar.h"

namespace platform {

// The status bar as the desktop's system tray (QSystemTrayIcon). Only made where a tray
// exists. [main]
class TrayStatusBar : public StatusBar {
public:
    static bool isAvailable();

    std::shared_ptr<StatusItem> createItem(double length) override;
    void removeItem(const std::shared_ptr<StatusItem>& item) override;
};

}  // namespace platform
