#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QList>
#include <QString>

#include <optional>

class QMenu;

namespace varomint {

class ActionButtonSettingsSection;
class Defaults;
class DrawerAppsSettingsSection;
class ReorderableList;
class SettingsListAddMenu;

// The "Control Center" tab: the drawer's quick-action slots, the order and visibility of its
// sections, and its applications. A removed section is only hidden and keeps its stored place;
// every change is written at once. [main]
class ControlCenterSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    explicit ControlCenterSettingsPage(QWidget* parent = nullptr);
    ControlCenterSettingsPage(Defaults& defaults, QWidget* parent);

    QList<ControlPanelSection> enabledSections() const;
    QList<ControlPanelSection> disabledSections() const;
    // After a drag: the shown sections in their new order, the hidden ones behind them.
    void storeSectionOrder(const QStringList& reorderedIds);
    // Hides the shown sections at `offsets`, largest first, one write each.
    void hideSections(const QList<qsizetype>& offsets);
    void showSection(const QString& id);

    ReorderableList& sectionList() const { return *sectionList_; }
    // Shown only while a section is hidden.
    SettingsListAddMenu& addSectionMenu() const { return *addSection_; }
    ActionButtonSettingsSection& actionButtons() const { return *actionButtons_; }
    DrawerAppsSettingsSection& drawerApps() const { return *drawerApps_; }
    const std::optional<QString>& selectedSectionId() const { return selectedSectionId_; }

private:
    QList<ControlPanelSection> stored() const;
    void store(const QList<ControlPanelSection>& sections);
    void sectionsChanged();
    QWidget* header();
    QWidget* layoutSection();
    QWidget* sectionRow(const QString& id) const;
    void fillAddMenu(QMenu& menu);

    Defaults& defaults_;
    std::optional<QString> selectedSectionId_;
    ReorderableList* sectionList_ = nullptr;
    SettingsListAddMenu* addSection_ = nullptr;
    ActionButtonSettingsSection* actionButtons_ = nullptr;
    DrawerAppsSettingsSection* drawerApps_ = nullptr;
};

}  // namespace varomint
