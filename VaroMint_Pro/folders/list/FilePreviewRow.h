#pragma once

#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DrawerActionRow;
class DockItemIconMemo;
class DockProfileManager;
class MemoizedDockItemIcon;
class PanelCoordinator;

// Where a drag of a folder list row is announced. The panel is always given for a row that
// launches; null pending file: the drag leaves its URL with no dock window.
struct FilePreviewRowDragHost {
    PanelCoordinator* panel = nullptr;
    PendingDraggedFile* pending = nullptr;
    DraggableFileUrl::StartDrag startDrag{};
};

// One entry of a folder's list: the item's icon and name, a chevron when it opens as a folder.
// A click, a secondary-button press and a drag of the file are reported; nothing else is kept.
// [main]
class FilePreviewRow : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        DockItem item;
        bool isFolder = false;
        // Without it the row cannot be dragged.
        std::optional<QUrl> launchURL{};
        DockItemIconMetrics iconMetrics{};
        std::function<void()> onAction{};
        std::function<void()> onRightClick{};
        std::function<void()> onDragStarted{};
        // Whose custom icon version the icon follows.
        const DockProfileManager* profiles = nullptr;
        // Where the icon is kept once drawn; none keeps it in the row.
        DockItemIconMemo* iconMemo = nullptr;
    };

    using DragHost = FilePreviewRowDragHost;

    static constexpr double kIconSize = 22;
    static constexpr QLatin1StringView kChevronSymbol{"chevron.right"};

    explicit FilePreviewRow(Fields fields, DragHost drag = {}, QWidget* parent = nullptr);
    ~FilePreviewRow() override;

    const Fields& fields() const { return fields_; }
    // The only field that may change after the row is built.
    void setOnDragStarted(std::function<void()> onDragStarted);

    DrawerActionRow& row() const { return *row_; }
    // The chevron at the row's end, null for an entry that does not open as a folder.
    QWidget* chevron() const;
    // The item's icon, drawn through the shared icon memo.
    MemoizedDockItemIcon& icon() const { return *icon_; }
    bool isDraggable() const { return drag_ != nullptr; }
    // What a drag starting now carries, after announcing it; empty for a row without a URL.
    std::unique_ptr<QMimeData> beginDrag();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Fields fields_;
    PendingDraggedFile ownPending_;
    DrawerActionRow* row_ = nullptr;
    MemoizedDockItemIcon* icon_ = nullptr;
    DraggableFileUrl* drag_ = nullptr;
    bool dragging_ = false;
};

}  // namespace varomint
