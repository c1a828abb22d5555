#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/folders/accordion/AccordionSlot.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionContents.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace varomint {

class Defaults;
class DirectoryMonitor;
class DockItemIconMemo;
class DockProfileManager;
class FolderAccordionOverflowSlot;
class PanelCoordinator;

// One entry of an item's context menu in the accordion.
struct AccordionMenuEntry {
    QString title;
    QString symbolName;
    std::function<void()> action;
};

// The accordion style of a pinned folder's contents: up to nine of its items stand in a curved
// column rising from the folder's tile, then one slot that opens the folder in the file manager
// and counts the items not shown. Every action that opens something closes the fan-out. While
// shown it follows the folder: files created, renamed or removed replace the shown items.
// [main]
class FolderAccordionFanOutView : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        QList<DockItem> items;  // newest first, as the tile's folder scan gives them
        // The tile item's path, for folder and file items only.
        std::optional<QString> folderPath;
        DockPosition dockPosition = DockPosition::bottom;
        double longPressDelay = 0.5;  // seconds
        std::function<void()> onDismiss;
    };
    struct Services {
        Defaults& defaults;
        // Without one the view keeps the items it was given.
        DirectoryMonitor* monitor = nullptr;
        // The screen and anchor of the panel the view is shown in.
        FanOutArcStack::Environment environment;
        // Whose custom icon version the items' icons follow.
        const DockProfileManager* profiles = nullptr;
        // Where the items' icons are kept while the view is on screen; none keeps each in its button.
        DockItemIconMemo* iconMemo = nullptr;
        // The panel the items' drags are announced to; always given.
        PanelCoordinator* panels = nullptr;
    };

    FolderAccordionFanOutView(Fields fields, Services services, QWidget* parent = nullptr);
    ~FolderAccordionFanOutView() override;

    const std::optional<QString>& folderPath() const { return folderPath_; }
    DockPosition dockPosition() const { return dockPosition_; }
    double longPressDelay() const { return longPressDelay_; }
    const QList<DockItem>& displayItems() const { return contents_.displayItems; }
    int overflowCount() const { return contents_.overflowCount; }
    double iconSize() const { return iconSize_; }
    std::vector<AccordionSlot> accordionSlots() const { return varomint::accordionSlots(contents_.displayItems); }

    // The hover label: the item's name, or "Open in <file manager>".
    QString slotLabel(const AccordionSlot& slot) const;
    // "Open", then the reveal entry for an item with an address.
    QList<AccordionMenuEntry> contextMenuItems(const DockItem& item) const;
    // A menu of those entries, owned by `parent`.
    QMenu* makeContextMenu(const DockItem& item, QWidget* parent) const;
    // The slot content of that id, or null.
    QWidget* slotWidget(const QString& slotId) const;
    FanOutArcStack& stack() const { return *stack_; }

    void openItem(const DockItem& item) const;
    void revealItem(const QUrl& url) const;
    // Nothing without a folder path: the view stays.
    void openFolder() const;

    // The folder's items, newest first, after a rescan; sorted and cut as at the start.
    void setItems(QList<DockItem> items);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Watch;
    void buildStack(FanOutArcStack::Environment environment);
    void folderChanged();
    void rescan();
    std::unique_ptr<QWidget> slotContent(const AccordionSlot& slot, FanOutArcStack::HoverCallback hover);
    void dismiss() const;

    std::optional<QString> folderPath_;
    DockPosition dockPosition_;
    double longPressDelay_;
    std::function<void()> onDismiss_;
    Services services_;
    double iconSize_;
    FolderSort sort_;
    FolderAccordionContents contents_;
    FanOutArcStack* stack_ = nullptr;
    QPointer<FolderAccordionOverflowSlot> overflow_;
    std::unique_ptr<Watch> watch_;
};

}  // namespace varomint
