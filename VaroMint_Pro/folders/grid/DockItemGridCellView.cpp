#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"

#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellHover.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellPreview.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace varomint {

DockItemGridCellView::DockItemGridCellView(Fields fields, DockItemGridEnvironment environment, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), environment_(environment),
      hover_(new DockItemGridCellHover(fields_.item, fields_.isFolder, fields_.onHoverChanged, this)),
      icon_(new MemoizedDockItemIcon(fields_.item, fields_.iconSize, fields_.iconMetrics, environment.profiles, this,
                                     environment.iconMemo)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setFixedSize(int(std::ceil(fields_.cellWidth)), int(std::ceil(fields_.cellHeight)));
    // Icon, 4 pt, name: one stack centred in the cell; the name at most the cell less 4 pt wide.
    const QFontMetricsF metrics(nameFont());
    const double nameHeight = metrics.height();
    const double top = (fields_.cellHeight - (fields_.iconSize + kStackSpacing + nameHeight)) / 2;
    iconRect_ = QRectF((fields_.cellWidth - fields_.iconSize) / 2, top, fields_.iconSize, fields_.iconSize);
    const double nameWidth = std::max(0.0, fields_.cellWidth - 4);
    nameRect_ = QRectF((fields_.cellWidth - nameWidth) / 2, iconRect_.bottom() + kStackSpacing, nameWidth, nameHeight);
    shownName_ = metrics.elidedText(fields_.item.displayName(), Qt::ElideMiddle, nameWidth);
    icon_->setGeometry(iconRect_.toAlignedRect());
    connect(hover_, &DockItemGridCellHover::changed, this, [this] {
        update();
        syncPreview();
    });
    if (fields_.dragURL) {
        PendingDraggedFile* pending = environment_.pendingDraggedFile;
        if (!pending) {
            ownPending_ = std::make_unique<PendingDraggedFile>();
            pending = ownPending_.get();
        }
        PanelCoordinator& panel = *environment_.panel;
        // A press that became a drag is no click.
        auto started = [this, onDragStarted = fields_.onDragStarted] {
            pressed_ = false;
            if (onDragStarted) onDragStarted();
        };
        drag_ = new DraggableFileUrl(*this, *fields_.dragURL, panel, *pending, started);
    }
}

DockItemGridCellView::~DockItemGridCellView() {
    delete popover_.data();
}

bool DockItemGridCellView::hasContextMenu() const {
    return fields_.contextMenuTitle && bool(fields_.onContextMenuAction);
}

QFont DockItemGridCellView::nameFont() const { return systemFontOfSize(kNameFontSize); }

double DockItemGridCellView::iconSideFitting(double cellHeight) {
    return std::max(0.0, std::floor(cellHeight - kStackSpacing - QFontMetricsF(systemFontOfSize(kNameFontSize)).height()));
}

QRectF DockItemGridCellView::runningDotRect() const {
    // On the icon's bottom centre, moved down by its own side: just below the icon.
    const QRectF icon = iconRect();
    return {icon.center().x() - kRunningDotSide / 2, icon.bottom() - kRunningDotSide + 4, kRunningDotSide,
            kRunningDotSide};
}

QSize DockItemGridCellView::sizeHint() const {
    return {int(std::ceil(fields_.cellWidth)), int(std::ceil(fields_.cellHeight))};
}

void DockItemGridCellView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    if (hover_->isHovered()) {
        QColor fill = primary;
        fill.setAlphaF(float(kHighlightOpacity));
        QPainterPath highlight;
        highlight.addRoundedRect(QRectF(rect()), kHighlightRadius, kHighlightRadius);
        painter.fillPath(highlight, fill);
    }
    if (fields_.showsRunningIndicator) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(primary);
        painter.drawEllipse(runningDotRect());
    }
    painter.setFont(nameFont());
    painter.setPen(primary);
    painter.drawText(nameRect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shownName());
}

void DockItemGridCellView::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hover_->handleHover(true);
}

void DockItemGridCellView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hover_->handleHover(false);
}

void DockItemGridCellView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && fields_.onRightClick) {
        event->accept();
        // A copy: the action may replace the grid's cells, this one among them.
        const std::function<void()> action = fields_.onRightClick;
        action();
        return;
    }
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void DockItemGridCellView::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (!click || !fields_.onAction) return;
    // A copy: opening a subfolder replaces the grid's cells, this one among them.
    const std::function<void()> action = fields_.onAction;
    action();
}

void DockItemGridCellView::contextMenuEvent(QContextMenuEvent* event) {
    // The right-click action takes the secondary click when there is one.
    if (fields_.onRightClick || !hasContextMenu()) {
        event->ignore();
        return;
    }
    event->accept();
    QMenu menu(this);
    const std::function<void()> action = fields_.onContextMenuAction;
    menu.addAction(*fields_.contextMenuTitle, this, [action] { action(); });
    menu.exec(event->globalPos());
}

void DockItemGridCellView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    syncPreview();
}

void DockItemGridCellView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The popover belongs to the cell on screen; its task runs on until the pointer leaves.
    if (popover_) popover_->hide();
}

void DockItemGridCellView::syncPreview() {
    if (!hover_->showPreview()) {
        if (popover_) popover_->hide();
        return;
    }
    auto* preview = qobject_cast<DockItemGridCellPreview*>(popover_.data());
    if (!preview) {
        preview = new DockItemGridCellPreview();
        popover_ = preview;
    }
    preview->setThumbnail(hover_->thumbnail());
    const QScreen* on = screen();
    preview->placeBeside(QRect(mapToGlobal(QPoint(0, 0)), size()), on ? on->availableGeometry() : QRect());
    if (isVisible()) preview->show();
}

}  // namespace varomint
