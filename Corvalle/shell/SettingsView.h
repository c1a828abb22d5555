#pragma once

#include "Corvalle/shell/SimpleSettingsView.h"

namespace corvalle {

// The root settings view with a view of the caller's at the trailing end of the title row and no
// registry of its own: its sidebar shows no dots, and it marks the tabs it leaves seen in
// whatever registry another root has published. [main]
class SettingsView : public SimpleSettingsView {
    Q_OBJECT

public:
    SettingsView(QList<SettingsTab> tabs, int currentPage, QWidget* header, PageBuilder content,
                 SettingsNewBadgeSlot& badgeSlot, double contentPadding = 16, int sidebarWidth = 200,
                 QWidget* parent = nullptr);
};

}  // namespace corvalle
