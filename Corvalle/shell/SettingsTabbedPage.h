#pragma once

#include "Corvalle/shell/SettingsTabBarItem.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace corvalle {

class SettingsEnvironment;
class SettingsTabBar;

// A page area with sub-tabs: the bar on top, the selected sub-tab's content below. It follows
// the settings search: a scroll target that lives on another sub-tab selects that sub-tab, so the
// page shown can scroll to it. [main]
class SettingsTabbedPage : public QWidget {
    Q_OBJECT

public:
    using Content = std::function<QWidget*(int subTab)>;

    // `searchTargetMapping`: search-target id to the sub-tab holding that setting.
    SettingsTabbedPage(QList<SettingsTabBarItem> items, int selection, QHash<QString, int> searchTargetMapping,
                       Content content, QWidget* parent = nullptr);

    int selection() const { return selection_; }
    void setSelection(int selection);
    SettingsTabBar& tabBar() const { return *bar_; }
    QWidget* content() const { return content_; }

signals:
    void selectionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow();

    QList<SettingsTabBarItem> items_;
    int selection_;
    QHash<QString, int> mapping_;
    Content build_;
    SettingsTabBar* bar_;
    QVBoxLayout* column_;
    QPointer<QWidget> content_;
    QPointer<SettingsEnvironment> environment_;
    QMetaObject::Connection watch_;
};

}  // namespace corvalle
