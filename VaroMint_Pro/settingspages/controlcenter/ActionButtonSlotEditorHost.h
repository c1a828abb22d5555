#pragma once

#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace varomint {

class ActionButtonSlotEditor;

// Where the action button settings show the editor of the selected slot: one editor per
// selected slot id, which follows its slot when others are added, removed or moved, and a
// placeholder while no slot is selected or the selected one is gone. [main]
class ActionButtonSlotEditorHost : public QWidget {
    Q_OBJECT

public:
    using EditorFactory = std::function<std::unique_ptr<ActionButtonSlotEditor>(qsizetype slotIndex)>;

    // `makeEditor` builds the editor of a slot; by default on the system's services.
    explicit ActionButtonSlotEditorHost(Defaults& defaults, EditorFactory makeEditor = {}, QWidget* parent = nullptr);

    void setSelectedSlotId(std::optional<QString> id);
    const std::optional<QString>& selectedSlotId() const { return selectedId_; }
    // None while the placeholder shows.
    ActionButtonSlotEditor* editor() const { return editor_; }

private:
    void redraw();

    ActionButtonConfigurationStore store_;
    EditorFactory makeEditor_;
    QVBoxLayout* layout_;
    QWidget* placeholder_;
    std::optional<QString> selectedId_;
    // The slot id the shown editor was built for.
    std::optional<QString> editorId_;
    ActionButtonSlotEditor* editor_ = nullptr;
};

}  // namespace varomint
