#pragma once

#include "Corvalle/shell/SettingsTab.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace corvalle {

// What a click in the sidebar does: selects a page, runs a tab's command, or, for a dangerous
// command, arms it on the first click and runs it on the second. The armed state lasts until
// the same tab is chosen again, another dangerous tab is armed instead, or an ordinary tab is
// chosen; a selection made elsewhere leaves it. [main]
class SettingsSidebarChoice : public QObject {
    Q_OBJECT

public:
    // `selectedTab` reads the shown page; `selectTab` writes it (the root view's binding).
    SettingsSidebarChoice(std::function<int()> selectedTab, std::function<void(int)> selectTab,
                          QObject* parent = nullptr);

    void setTabs(QList<SettingsTab> tabs) { tabs_ = std::move(tabs); }
    const QList<SettingsTab>& tabs() const { return tabs_; }
    int selectedTab() const { return selectedTab_(); }

    // A written selection value; none and an id of no tab change nothing.
    void choose(std::optional<int> value);

    // The dangerous tab waiting for its second click.
    std::optional<int> armedDangerAction() const { return armed_; }

signals:
    void armedDangerActionChanged();

private:
    void setArmed(std::optional<int> armed);

    std::function<int()> selectedTab_;
    std::function<void(int)> selectTab_;
    QList<SettingsTab> tabs_;
    std::optional<int> armed_;
};

}  // namespace corvalle
