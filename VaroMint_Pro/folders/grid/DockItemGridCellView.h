#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/folders/grid/DockItemGridEnvironment.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockItemGridCellHover;
class DraggableFileUrl;
class MemoizedDockItemIcon;
class PendingDraggedFile;

// One cell of the dock item grid: the item's icon with its name under it, an optional running
// dot, a hover highlight and a click action; a drag when it has a URL, a right-click action and
// a one-entry context menu when given. Without an owner's hover callback a file cell shows its
// own delayed preview beside it when "enableFolderHoverPreview" is on.
class DockItemGridCellView : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        DockItem item;
        bool isFolder = false;
        double iconSize = 40;
        double cellWidth = 64;
        double cellHeight = 60;
        DockItemIconMetrics iconMetrics{};
        bool showsRunningIndicator = false;
        std::optional<QString> contextMenuTitle{};  // shown verbatim
        std::optional<QUrl> dragURL{};
        std::function<void()> onDragStarted{};
        std::function<void()> onAction{};
        std::function<void()> onRightClick{};
        std::function<void()> onContextMenuAction{};
        std::function<void(bool)> onHoverChanged{};
    };

    static constexpr double kStackSpacing = 4;
    static constexpr double kNameFontSize = 10;
    static constexpr double kRunningDotSide = 4;
    static constexpr double kHighlightRadius = 8;
    static constexpr double kHighlightOpacity = 0.1;

    explicit DockItemGridCellView(Fields fields, DockItemGridEnvironment environment = {},
                                  QWidget* parent = nullptr);
    ~DockItemGridCellView() override;

    const Fields& fields() const { return fields_; }
    DockItemGridCellHover& hover() const { return *hover_; }
    bool hasContextMenu() const;
    bool isDraggable() const { return drag_ != nullptr; }
    DraggableFileUrl* drag() const { return drag_; }
    // The name as drawn: cut in its middle to fit the cell.
    QString shownName() const { return shownName_; }
    // The preview popover while it is open.
    QWidget* previewPopover() const { return popover_; }
    MemoizedDockItemIcon& icon() const { return *icon_; }

    // Where the icon and the running dot lie in the cell.
    QRectF iconRect() const { return iconRect_; }
    QRectF runningDotRect() const;
    QRectF nameRect() const { return nameRect_; }
    QFont nameFont() const;
    // The largest icon side that leaves room for the name under it in a cell `cellHeight` tall.
    static double iconSideFitting(double cellHeight);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void syncPreview();

    Fields fields_;
    DockItemGridEnvironment environment_;
    DockItemGridCellHover* hover_;
    MemoizedDockItemIcon* icon_;
    std::unique_ptr<PendingDraggedFile> ownPending_;  // when the host gives none
    DraggableFileUrl* drag_ = nullptr;
    QPointer<QWidget> popover_;
    bool pressed_ = false;
    QRectF iconRect_;
    QRectF nameRect_;
    QString shownName_;
};

}  // namespace varomint
