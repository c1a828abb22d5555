#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutRecorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace platform {
class Platform;
}

namespace varomint {

class DockProfileManager;

// The enabled profiles listed in directProfileShortcutProfileIds, in that list's order.
QList<DockProfile> directProfileShortcutRows(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids);
// The enabled profiles not listed yet, in profile order.
QList<DockProfile> addableDirectProfiles(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids);
void addDirectProfileShortcut(const DockProfile& profile);
// Removes the row and clears its shortcut.
void removeDirectProfileShortcut(const QString& profileId, platform::Platform& platform);

// "Direct Profile Shortcuts": the dock profiles that get a shortcut of their own, with the
// target picker and the "Add" menu; nothing while no profile is enabled. Follows the list, the
// target and the profiles. [main]
class DirectProfileShortcutsBlock : public QWidget {
public:
    DirectProfileShortcutsBlock(platform::Platform& platform, DockProfileManager& profiles, QWidget* parent = nullptr);
    ~DirectProfileShortcutsBlock() override;

    // One profile's row as shown now.
    struct ProfileRow {
        QString profileId;
        QPointer<corvalle::SettingsRow> row;
        QPointer<ResettableKeyboardShortcutRecorder> recorder;
        QPointer<QAbstractButton> removeButton;
    };
    // Null while no profile is enabled.
    corvalle::SettingsRow* headerRow() const { return header_; }
    QComboBox* targetPicker() const { return targetPicker_; }
    // Its menu holds one item per profile that can be added.
    QToolButton* addButton() const { return addButton_; }
    const QList<ProfileRow>& profileRows() const { return rows_; }

private:
    void rebuild();
    void scheduleRebuild();
    QWidget* profileRow(const DockProfile& profile);

    platform::Platform& platform_;
    DockProfileManager& profiles_;
    QVBoxLayout* layout_;
    QPointer<corvalle::SettingsRow> header_;
    QPointer<QComboBox> targetPicker_;
    QPointer<QToolButton> addButton_;
    QList<ProfileRow> rows_;
    QList<QPointer<QWidget>> shown_;
    std::vector<platform::Subscription> observations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool rebuildQueued_ = false;
};

}  // namespace varomint
