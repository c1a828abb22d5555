#pragma once

#include "Platform/statusbar/StatusBar.h"

namespace platform {

// The status bar as the desktop's system tray (QSystemTrayIcon). Made where a tray exists, or
// on an X11 desktop, whose tray may start later: the items show once it announces itself. [main]
class TrayStatusBar : public StatusBar {
public:
    static bool isAvailable();

    std::shared_ptr<StatusItem> createItem(double length) override;
    void removeItem(const std::shared_ptr<StatusItem>& item) override;
};

}  // namespace platform
