#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsReorderableList;
class SettingsRow;
class SettingsSecondaryButton;
class SettingsTextField;
}  // namespace corvalle

namespace varomint {

class DockSettingsPage;
template <typename T>
class ComputedValue;

// The selected app group's settings: its name, its members (reordered by dragging, removed one
// by one, added through the application picker), its custom icon and name highlight, and
// "Ungroup". It reads the group as stored each time; the member list follows the store. [main]
class AppGroupEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMemberListMinimumHeight = 160;

    AppGroupEditor(DockSettingsPage& page, DockItem item, QWidget* parent = nullptr);

    // "1 app", else "%lld apps".
    static QString memberCountText(qsizetype count);

    corvalle::SettingsTextField* nameField() const { return name_; }
    corvalle::SettingsRow* contentsRow() const { return contents_; }
    corvalle::SettingsSecondaryButton* addAppsButton() const { return addApps_; }
    corvalle::SettingsReorderableList* memberList() const { return members_; }
    // The list's delete command: the members at these offsets go, the highest first.
    void removeMembers(const QList<qsizetype>& offsets);

    corvalle::SettingsSecondaryButton* ungroupButton() const { return ungroup_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The group as stored now.
    DockItem group() const;
    QList<DockItem> memberItems() const;
    void reorderMembers(const QStringList& ids);
    // By value: the row that asks goes with the member.
    void removeMember(DockItem member);
    void refresh();

    DockSettingsPage& page_;
    const DockItem item_;
    corvalle::SettingsTextField* name_;
    corvalle::SettingsRow* contents_;
    corvalle::SettingsSecondaryButton* addApps_;
    std::shared_ptr<ComputedValue<QStringList>> memberIds_;
    corvalle::SettingsReorderableList* members_;
    corvalle::SettingsSecondaryButton* ungroup_;
};

}  // namespace varomint
