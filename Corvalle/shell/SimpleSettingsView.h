#pragma once

#include "Corvalle/shell/SettingsRootModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace corvalle {

class SettingsEnvironment;
class SettingsSearchDropdown;
class SettingsSearchField;
class SettingsSidebar;

// The root of the settings window: the search field and sidebar on the left, the page's title
// and the page on the right, and the search results floating over both while a query is typed.
// It hands its pages the scroll target, the jump to another tab and the new-setting slot. [main]
class SimpleSettingsView : public QWidget {
    Q_OBJECT

public:
    using PageBuilder = std::function<QWidget*(int tab)>;

    static constexpr int kTitlebarHeight = 38;

    SimpleSettingsView(QList<SettingsTab> tabs, int currentPage, PageBuilder content, SettingsNewBadgeSlot& badgeSlot,
                       double contentPadding = 16, int sidebarWidth = 200, QWidget* parent = nullptr);
    ~SimpleSettingsView() override;

    SettingsRootModel& model() { return model_; }
    SettingsEnvironment& environment() const { return *environment_; }
    // The caller's view at the trailing end of the title row; none for this root.
    QWidget* header() const { return header_; }
    // The searchable settings and their new-setting registry, in one update.
    void setCatalogue(const QList<SettingsSearchItem>& items, SettingsSearchEngine::Filter filter,
                      std::shared_ptr<SettingsNewBadgeRegistry> registry);

    SettingsSidebar& sidebar() const { return *sidebar_; }
    SettingsSearchField* searchField() const;
    SettingsSearchDropdown* dropdown() const;
    QWidget* page() const { return page_; }

protected:
    // `registry`: whether this root brings a registry of its own; `header` goes at the trailing
    // end of the title row.
    SimpleSettingsView(QList<SettingsTab> tabs, int currentPage, PageBuilder content, SettingsNewBadgeSlot& badgeSlot,
                       SettingsRootModel::Registry registry, QWidget* header, double contentPadding, int sidebarWidth,
                       QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage();
    void followCatalogue();
    void followQuery();

    SettingsRootModel model_;
    PageBuilder content_;
    SettingsEnvironment* environment_;
    QVBoxLayout* sidebarColumn_;
    SettingsSidebar* sidebar_;
    QPointer<SettingsSearchField> searchField_;
    QPointer<SettingsSearchDropdown> dropdown_;
    QLabel* title_;
    QWidget* header_;
    QVBoxLayout* pageColumn_;
    QPointer<QWidget> page_;
};

}  // namespace corvalle
