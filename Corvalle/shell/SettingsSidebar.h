#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/shell/SettingsSidebarChoice.h"
#include "Corvalle/shell/SettingsTab.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace corvalle {

class SettingsNewBadgeRegistry;

// The settings window's list of pages: tabs in titled groups, the selected one on an accent
// capsule, dangerous commands in red (dimmed while armed), and a red dot on tabs with new
// settings. Clicks go to the choice rules; the list never selects by itself. [main]
class SettingsSidebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 28;
    static constexpr int kIconSize = 22;

    SettingsSidebar(std::function<int()> selectedTab, std::function<void(int)> selectTab, QWidget* parent = nullptr);

    void setTabs(QList<SettingsTab> tabs);
    void setNewBadgeRegistry(std::shared_ptr<SettingsNewBadgeRegistry> registry);
    SettingsSidebarChoice& choice() { return choice_; }
    // The row of a tab, in the sidebar's coordinates; empty for no such tab.
    QRect rowRect(int tab) const;
    // How far a tab's new-setting dot is in: 0 gone, 1 fully in.
    double newDotPresence(int tab) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Line {
        std::optional<QString> header;
        std::optional<SettingsTab> tab;
        QRect rect;
    };
    void layoutLines();
    // Moves every tab's dot toward whether the tab holds new settings; off screen at once.
    void followBadges();

    SettingsSidebarChoice choice_;
    std::shared_ptr<SettingsNewBadgeRegistry> registry_;
    QMetaObject::Connection registryWatch_;
    QList<Line> lines_;
    std::map<int, std::unique_ptr<SettingsMotion>> dots_;
};

}  // namespace corvalle
