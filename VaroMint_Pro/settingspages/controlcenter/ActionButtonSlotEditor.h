#pragma once

#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorModel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvalle {
class SettingsPicker;
class SettingsRow;
class SettingsSecondaryButton;
class SettingsStyledCard;
class SettingsTextField;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class ActionButtonOptionGrid;
class ActionButtonSlotPreview;
class IconColorWell;

// Edits one action button slot in the control center settings: what it does, its name, symbol,
// colour and size, whether the Control Center lists it and whether it asks first, with a preview
// of the button. Every change is written at once; there is nothing to save. [main]
class ActionButtonSlotEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowSpacing = 16;

    // Loads the slot at once; the model's services are the system's.
    ActionButtonSlotEditor(Defaults& defaults, qsizetype slotIndex, QWidget* parent = nullptr);
    // With services of the caller's (tests).
    ActionButtonSlotEditor(std::unique_ptr<ActionButtonSlotEditorModel> model, QWidget* parent = nullptr);
    ~ActionButtonSlotEditor() override;

    ActionButtonSlotEditorModel& model() const { return *model_; }
    ActionButtonOptionGrid* optionGrid() const { return grid_; }
    corvalle::SettingsToggle* controlCenterToggle() const { return controlCenter_; }
    corvalle::SettingsToggle* confirmationToggle() const { return confirmation_; }
    QWidget* launchRow() const { return launchRow_; }
    QWidget* shortcutRow() const { return shortcutRow_; }
    // The notice about an unreadable stored set; hidden while there is none.
    QLabel* notice() const { return notice_; }
    ActionButtonSlotPreview* preview() const { return preview_; }
    corvalle::SettingsTextField* nameField() const { return name_; }

    static ActionButtonSlotEditorModel::Services systemServices();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void refresh();
    void rebuildLaunchRow();
    void rebuildShortcutRow();

    std::unique_ptr<ActionButtonSlotEditorModel> model_;
    QVBoxLayout* layout_ = nullptr;
    corvalle::SettingsStyledCard* noticeCard_ = nullptr;
    QLabel* notice_ = nullptr;
    ActionButtonOptionGrid* grid_ = nullptr;
    QWidget* launchRow_ = nullptr;
    QWidget* shortcutRow_ = nullptr;
    corvalle::SettingsToggle* controlCenter_ = nullptr;
    corvalle::SettingsToggle* confirmation_ = nullptr;
    QWidget* colorReset_ = nullptr;
    IconColorWell* colorWell_ = nullptr;
    ActionButtonSlotPreview* preview_ = nullptr;
    corvalle::SettingsTextField* name_ = nullptr;
    // What the rebuilt rows last showed.
    std::optional<std::optional<DockItem>> shownLaunchItem_;
    std::optional<std::pair<ActionButtonSlotEditorModel::ShortcutListState, QStringList>> shownShortcuts_;
};

}  // namespace varomint
