#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace corvalle {
class SettingsMotion;
class SettingsReorderableList;
}  // namespace corvalle

namespace varomint {

class DockProfileManager;
class DockSettingsPage;
class LabelElision;
class PinnedItemInspector;
class PinnedItemRow;
class SettingsListAddMenu;

// The selected profile's pinned items as the dock page edits them: on the left the items in dock
// order (zone boundaries left out), reordered by dragging, deleted and selected, with the
// "Add Item" menu below; on the right the selected item's inspector under its header. It keeps
// no copy of the configuration: it reads the page and writes through the store. [main]
class PinnedItemsEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr double kListWidth = 240;
    static constexpr double kRowHorizontalPadding = 8;
    static constexpr double kSelectionOpacity = 0.16;
    static constexpr double kHeaderIconSize = 40;

    explicit PinnedItemsEditor(DockSettingsPage& page, QWidget* parent = nullptr);
    ~PinnedItemsEditor() override;

    // The zone a row shows: the item's zone while edges apply, else the centre.
    static DockZonePlacement rowZone(const DockSettingsPage& page, const DockItem& item);

    // The list's delete command: the items at `offsets` into the listed items; offsets outside
    // them are ignored, and a deleted selection is cleared.
    void deleteItems(const QList<qsizetype>& offsets);
    // The row's own remove control.
    void deleteRow(const QString& itemId);
    // The inspector header's trash button.
    void deleteInspectedItem(const QString& itemId);

    QStringList listedIds() const;
    corvalle::SettingsReorderableList* list() const { return list_; }
    QScrollArea* listScroller() const;
    PinnedItemRow* rowFor(const QString& itemId) const;
    // Shown instead of the list while no items are listed.
    QWidget* emptyState() const { return emptyState_; }
    // Shown in the right pane while no item is selected.
    QWidget* placeholder() const { return placeholder_; }
    // The right pane's content for the selected item; null without one.
    QWidget* inspectorPane() const;
    PinnedItemInspector* inspector() const;
    QLabel* inspectorTitle() const;
    // The header's name in full, whatever the label has room for.
    QString inspectorTitleText() const;
    QLabel* inspectorType() const;
    SettingsListAddMenu* addMenu() const { return addMenu_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ListedIds;

    QWidget* makeListPane();
    QWidget* makeRow(const QString& id);
    // Follows the page: rows are kept by id and those of changed items built anew; during a
    // drag only the order follows.
    void refreshList();
    void refreshSelection();
    void applyTint(const QString& id, PinnedItemRow* row = nullptr);
    void refreshInspector();
    void refreshHeader(const DockItem& item);
    void retireInspector();
    void removeItem(const QString& itemId);
    void askForPendingScroll();
    // Writes through this runner move the list's rows on their spring while the editor lives.
    ListChange listChange();

    DockSettingsPage& page_;
    DockProfileManager& profiles_;
    std::shared_ptr<ListedIds> ids_;
    QStringList shownIds_;
    QList<DockItem> shownItems_;
    QList<DockZonePlacement> shownZones_;
    QWidget* listHolder_ = nullptr;
    corvalle::SettingsReorderableList* list_ = nullptr;
    QWidget* emptyState_ = nullptr;
    SettingsListAddMenu* addMenu_ = nullptr;
    QStackedWidget* rightPane_ = nullptr;
    QWidget* placeholder_ = nullptr;
    QWidget* inspectorHolder_ = nullptr;
    QScrollArea* inspectorScroller_ = nullptr;
    QPointer<QWidget> inspectorPane_;
    QPointer<PinnedItemInspector> inspector_;
    QPointer<QWidget> inspectorHeader_;
    QPointer<QLabel> inspectorTitle_;
    QPointer<LabelElision> inspectorTitleElision_;
    QPointer<QLabel> inspectorType_;
    // Each row's selection tint, 0 to 1, on its own short spring.
    QHash<QString, std::shared_ptr<corvalle::SettingsMotion>> tints_;
    // The spring of the write running through listChange(), for the rows it rebuilds.
    std::optional<SpringCurve> writeSpring_;
};

}  // namespace varomint
