#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class ActionButtonSlotEditorHost;
class Defaults;
class ReorderableList;
class SettingsListAddButton;

// The action button slots of the control center page: a note on where Quick Actions show, the
// slots in a reorderable list and the editor of the selected slot beside it. Every change is
// written to "actionButtonConfiguration" at once, as a whole. [main]
class ActionButtonSettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit ActionButtonSettingsSection(Defaults& defaults, QWidget* parent = nullptr);

    // An empty slot: no action, no symbol, shown in the control panel, asking before it quits.
    static ActionButtonItem newSlot();
    // The configuration without the slots at `offsets`; offsets outside the list are ignored.
    static ActionButtonConfiguration removingSlots(ActionButtonConfiguration configuration,
                                                   const QList<qsizetype>& offsets);
    // The position of the first slot with `id`.
    static std::optional<qsizetype> slotIndex(const ActionButtonConfiguration& configuration,
                                              const std::optional<QString>& id);

    // The slot whose editor shows the row of the search target `target`: `preferred` when it
    // does, else the first that does; none for a target outside the slot editor.
    static std::optional<QString> slotShowing(const ActionButtonConfiguration& configuration, const QString& target,
                                              const std::optional<QString>& preferred);

    void addSlot();
    void deleteSlots(const QList<qsizetype>& offsets);
    void selectSlot(std::optional<QString> id);

    const std::optional<QString>& editingSlotId() const { return editingSlotId_; }
    ReorderableList& slotList() const { return *list_; }
    ActionButtonSlotEditorHost& detail() const { return *detail_; }
    SettingsListAddButton& addSlotButton() const { return *add_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ActionButtonConfiguration read() const;
    void write(const ActionButtonConfiguration& configuration);
    QWidget* slotRow(const QString& id) const;
    void configurationChanged();
    void revealSlotRow(const std::optional<QString>& target);

    Defaults& defaults_;
    std::optional<QString> editingSlotId_;
    ReorderableList* list_ = nullptr;
    ActionButtonSlotEditorHost* detail_ = nullptr;
    SettingsListAddButton* add_ = nullptr;
};

}  // namespace varomint
