#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvalle {
class SettingsPicker;
}

namespace varomint {

class DockSettingsPage;

// The settings of the pinned item selected in the pinned items editor: the Edge picker, when
// edges apply, above the rows of the item's kind. It keeps no copy of the configuration: every
// edit reads the page's selected configuration, changes the item and writes it back, and the
// controls then show what was stored. It follows its item in place, so a text field keeps the
// keyboard while each keystroke is stored (a new address even renames the selection); the editor
// builds a new inspector once showsSelectedItem() turns false. [main]
class PinnedItemInspector : public QWidget {
    Q_OBJECT

public:
    PinnedItemInspector(DockSettingsPage& page, DockItem item, QWidget* parent = nullptr);

    const DockItem& item() const { return item_; }
    // Whether the selection is still the item this inspector was built for: the same place in
    // the pinned list and the same kind.
    bool showsSelectedItem() const;
    // Null while edges do not apply (floating style without forced ideal icon size) or for a
    // zone boundary.
    corvalle::SettingsPicker* itemZonePicker() const { return zonePicker_; }
    // The rows of the item's kind.
    QWidget* itemSettings() const { return settings_; }

    // The selected item as stored now when it is still of `item`'s kind (a rename or a new
    // address changes it), else `item`: what the controls show and edit.
    static DockItem currentItem(const DockSettingsPage& page, const DockItem& item);
    // Runs `refresh` after every change of the profile store or the selection while `context`
    // lives, so that controls show the stored values.
    static void followStore(DockSettingsPage& page, QObject* context, std::function<void()> refresh);
    // Writes `item` at the selected item's position in the selected configuration; nothing
    // while the selected item is not a top-level item.
    static void replaceSelectedItem(DockSettingsPage& page, const DockItem& item);
    // The same for an edit that changes the item's identity (a link's address): the selection
    // takes the new id as the item is written, so views that follow the page never see a
    // selection naming nothing in between.
    static void replaceSelectedItemRenaming(DockSettingsPage& page, const DockItem& item);
    // The "Custom Icon" row for the item, with its scale slider.
    static QWidget* customIconRow(DockSettingsPage& page, const DockItem& item, QWidget* parent);
    // The "Highlight App Name" row for an app or an app group; null for other kinds.
    static QWidget* highlightAppNameRow(DockSettingsPage& page, const DockItem& item, QWidget* parent);
    // Applies a chosen custom icon, or removes it with none.
    static void setItemCustomIcon(DockSettingsPage& page, const DockItem& item, const std::optional<QString>& path);

    // The editor's list follows an Edge change on its spring; without one the write just runs.
    void setListChange(ListChange change) { listChange_ = std::move(change); }

private:
    corvalle::SettingsPicker* makeZonePicker();
    QWidget* makeItemSettings();

    DockSettingsPage& page_;
    const DockItem item_;
    const std::optional<qsizetype> index_;
    corvalle::SettingsPicker* zonePicker_ = nullptr;
    QWidget* settings_ = nullptr;
    ListChange listChange_;
};

}  // namespace varomint
