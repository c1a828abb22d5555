#include "Corvalle/shell/SettingsView.h"

namespace corvalle {

SettingsView::SettingsView(QList<SettingsTab> tabs, int currentPage, QWidget* header, PageBuilder content,
                           SettingsNewBadgeSlot& badgeSlot, double contentPadding, int sidebarWidth, QWidget* parent)
    : SimpleSettingsView(std::move(tabs), currentPage, std::move(content), badgeSlot,
                         SettingsRootModel::Registry::published, header, contentPadding, sidebarWidth, parent) {}

}  // namespace corvalle
