#pragma once

#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"
#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingspages/controlcenter/ShortcutNameList.h"

#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

// What the slot editor shows and writes for one action button slot: the choices the user made,
// the button they stand for, and every change written through at once. A stored set that cannot
// be read is shown as the default set and never replaced by merely opening the editor; the
// first real change keeps the unreadable text aside before it is written. [main]
class ActionButtonSlotEditorModel : public QObject {
    Q_OBJECT

public:
    enum class ShortcutListState { loading, listed, empty, unavailable };

    struct Services {
        // Whether a name is a system symbol.
        std::function<bool(const QString&)> isSystemSymbol;
        // The open panel for a launch item, starting in the given folder.
        std::function<void(const QString& startFolder, std::function<void(std::optional<DockItem>)>)> chooseDockItem;
        ShortcutNameList::Source listShortcuts;
    };

    // How long the shortcut row may wait for the list.
    static constexpr std::chrono::seconds kShortcutListTimeout = ShortcutNameList::kTimeout;

    ActionButtonSlotEditorModel(Defaults& defaults, qsizetype slotIndex, platform::Queue& main, Services services,
                                QObject* parent = nullptr);
    ~ActionButtonSlotEditorModel() override;

    // --- The state ---
    const ActionButtonAction& selectedAction() const { return selectedAction_; }
    const QString& sfSymbolText() const { return sfSymbolText_; }
    const std::optional<DockItem>& selectedDockItem() const { return selectedDockItem_; }
    const QString& selectedShortcutName() const { return selectedShortcutName_; }
    const QStringList& availableShortcuts() const { return availableShortcuts_; }
    ShortcutListState shortcutListState() const { return shortcutListState_; }
    bool confirmsDestructiveAction() const { return confirmsDestructiveAction_; }
    bool showsInControlPanel() const { return showsInControlPanel_; }
    const std::optional<CodableColor>& selectedIconColor() const { return selectedIconColor_; }
    double selectedIconScale() const { return selectedIconScale_; }
    const QString& customTitleText() const { return customTitleText_; }
    bool didLoad() const { return didLoad_; }
    qsizetype slotIndex() const { return slotIndex_; }
    // Where the edited slot stands now, after other slots were added, removed or moved.
    void setSlotIndex(qsizetype index) { slotIndex_ = index; }

    void setSfSymbolText(const QString& text);
    void setSelectedShortcutName(const QString& name);
    void setConfirmsDestructiveAction(bool confirms);
    void setShowsInControlPanel(bool shows);
    void setSelectedIconColor(const std::optional<CodableColor>& color);
    void setSelectedIconScale(double scale);
    void setCustomTitleText(const QString& text);

    // --- Derived ---
    ActionButtonItem currentItem() const;
    ActionButtonAction resolvedAction() const;
    ActionButtonItem editedItem() const;
    QString namePlaceholder() const;
    // The typed symbol, else the chosen action's default; not checked against the catalogue.
    QString displayedSymbol() const;
    QString previewName() const;
    // What the editor tells about the stored set when it could not be read or written; none
    // while all is well.
    const std::optional<QString>& configurationNotice() const { return configurationNotice_; }

    // --- Steps ---
    // Copies the stored slot into the state and asks for the shortcut list.
    void load();
    // An option tile: the action, with that action's default symbol in place of a typed one.
    void selectAction(const ActionButtonAction& action);
    void chooseLaunchItem();
    void clearSlot();

signals:
    void changed();

private:
    void loadShortcutNames();
    void setShortcutList(ShortcutNameList::Result names);
    // After every change of the state.
    void stateChanged();
    void commitEditedItem();

    ActionButtonConfigurationStore store_;
    qsizetype slotIndex_;
    platform::Queue& main_;
    Services services_;

    ActionButtonAction selectedAction_{ActionButtonAction::None{}};
    QString sfSymbolText_;
    std::optional<DockItem> selectedDockItem_;
    QString selectedShortcutName_;
    QStringList availableShortcuts_;
    ShortcutListState shortcutListState_ = ShortcutListState::loading;
    bool confirmsDestructiveAction_ = true;
    bool showsInControlPanel_ = true;
    std::optional<CodableColor> selectedIconColor_;
    double selectedIconScale_ = 1.0;
    QString customTitleText_;
    bool didLoad_ = false;
    // Loading itself never writes over a stored set that cannot be read.
    bool loadedUnreadable_ = false;
    std::optional<QString> configurationNotice_;
    platform::WorkItem shortcutListTimeout_;
    // Work handed to other queues holds this weakly, so a late answer finds the editor gone.
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace varomint
