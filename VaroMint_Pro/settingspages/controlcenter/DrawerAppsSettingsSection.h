#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QStackedLayout;

namespace corvalle {
class SettingsPicker;
}

namespace varomint {

class Defaults;
class ReorderableList;
class SettingsAddItemMenu;

// The applications of the control center drawer: a note, the drawer's sort order, and the
// chosen applications in a reorderable list beside the details of the selected one. Every change
// writes the whole "drawerApps" list at once. [main]
class DrawerAppsSettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit DrawerAppsSettingsSection(Defaults& defaults, QWidget* parent = nullptr);

    // `apps` with `item` at the end, unless an item of its identity is already there.
    static QList<DockItem> adding(QList<DockItem> apps, const DockItem& item);
    // `apps` without the items at `offsets`; offsets outside the list are ignored.
    static QList<DockItem> removingAt(const QList<DockItem>& apps, const QList<qsizetype>& offsets);

    void addDrawerApp(const DockItem& item);
    void removeDrawerApp(const DockItem& item);
    void deleteDrawerApps(const QList<qsizetype>& offsets);
    void selectApp(std::optional<QString> id);

    const std::optional<QString>& selectedAppId() const { return selectedAppId_; }
    std::optional<DockItem> selectedApp() const;
    ReorderableList& appList() const { return *list_; }
    SettingsAddItemMenu& addMenu() const { return *add_; }
    corvalle::SettingsPicker& sortOrderPicker() const { return *sortOrder_; }
    // The details pane as shown now.
    QWidget& detail() const { return *detail_; }
    bool showsEmptyState() const;

private:
    QList<DockItem> apps() const;
    void write(const QList<DockItem>& apps);
    void appsChanged();
    void showDetail();

    Defaults& defaults_;
    std::optional<QString> selectedAppId_;
    QStackedLayout* listStack_ = nullptr;
    QWidget* emptyState_ = nullptr;
    ReorderableList* list_ = nullptr;
    SettingsAddItemMenu* add_ = nullptr;
    corvalle::SettingsPicker* sortOrder_ = nullptr;
    QWidget* detail_ = nullptr;
    QWidget* detailHost_ = nullptr;
};

}  // namespace varomint
