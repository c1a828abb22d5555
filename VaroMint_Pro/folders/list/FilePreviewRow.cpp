#include "VaroMint_Pro/folders/list/FilePreviewRow.h"

#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"
#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

namespace varomint {

FilePreviewRow::FilePreviewRow(Fields fields, DragHost drag, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    std::unique_ptr<QWidget> chevron;
    if (fields_.isFolder)
        chevron = std::make_unique<SymbolAccessory>(QString(kChevronSymbol), systemFontSize(SystemTextStyle::caption2),
                                                    [] { return tertiaryColor(panelColorScheme()); });
    row_ = new DrawerActionRow(
        DrawerActionRow::Options{
            .title = fields_.item.displayName(),
            .action = [this] {
                if (fields_.onAction) fields_.onAction();
            },
            .iconSize = kIconSize,
            .panelTextStyle = DrawerActionRow::currentTextStyle(),
            .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
            // An empty image keeps the icon's square; the memoized icon is drawn over it.
            .iconContent = IconContent::image(QImage()),
            .showsPressedEffect = !fields_.launchURL,
        },
        std::move(chevron), this);
    icon_ = new MemoizedDockItemIcon(fields_.item, kIconSize, fields_.iconMetrics, fields_.profiles, row_, fields_.iconMemo);
    if (fields_.launchURL) {
        PanelCoordinator& panel = *drag.panel;
        PendingDraggedFile& pending = drag.pending ? *drag.pending : ownPending_;
        drag_ = new DraggableFileUrl(
            *row_, *fields_.launchURL, panel, pending,
            [this] {
                dragging_ = true;
                if (fields_.onDragStarted) fields_.onDragStarted();
            },
            std::move(drag.startDrag));
    }
    // Installed after the drag's filter so it sees every event first.
    row_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

FilePreviewRow::~FilePreviewRow() = default;

void FilePreviewRow::setOnDragStarted(std::function<void()> onDragStarted) {
    fields_.onDragStarted = std::move(onDragStarted);
}

QWidget* FilePreviewRow::chevron() const { return row_->trailing(); }

std::unique_ptr<QMimeData> FilePreviewRow::beginDrag() { return drag_ ? drag_->beginDrag() : nullptr; }

QSize FilePreviewRow::sizeHint() const { return row_->sizeHint(); }

void FilePreviewRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    row_->setGeometry(rect());
    const int side = int(kIconSize);
    icon_->setGeometry(int(std::lround(row_->horizontalPadding())), (row_->height() - side) / 2, side, side);
}

bool FilePreviewRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != row_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The secondary button belongs to the right-click overlay alone; the second press of a
        // double click is a press too.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            if (fields_.onRightClick) fields_.onRightClick();
            return true;
        }
        dragging_ = false;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
        // A press that became a drag is no click.
        if (std::exchange(dragging_, false)) return true;
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varomint
