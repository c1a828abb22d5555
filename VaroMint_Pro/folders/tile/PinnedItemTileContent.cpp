#include "VaroMint_Pro/folders/tile/PinnedItemTileContent.h"

#include "VaroMint_Pro/folders/tile/MagnificationAwareCardBackground.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/folders/tile/SlotTileLayer.h"

#include <QEvent>

#include <algorithm>

namespace varomint {

int PinnedItemTileContent::span(bool expandFolderContents, bool isFolder, const std::optional<QList<DockItem>>& contents) {
    if (!expandFolderContents || !isFolder || !contents || contents->isEmpty()) return 1;
    return int(std::min<qsizetype>(contents->size(), ExpandedFolderContentsRow::kMaxItems));
}

PinnedItemTileContent::PinnedItemTileContent(PinnedItemIcon& controller, QWidget& folderTile,
                                             ExpandedFolderContentsRow::Services services,
                                             Look look, SpanChanged spanChanged, QWidget* parent)
    : QWidget(parent),
      controller_(&controller),
      folderTile_(&folderTile),
      services_(std::move(services)),
      tileLayer_(new SlotTileLayer(*this)),
      look_(look),
      spanChanged_(std::move(spanChanged)) {
    setAttribute(Qt::WA_TranslucentBackground);
    services_.tileLayer = tileLayer_;
    tileLayer_->add(&folderTile);
    // The panel opens at, and stays open over, the whole slot.
    controller.setAnchorWidget(*this);
    connect(&controller, &PinnedItemIcon::folderChanged, this, &PinnedItemTileContent::refresh);
    refresh();
}

PinnedItemTileContent::~PinnedItemTileContent() {
    if (span_ != 1 && spanChanged_) spanChanged_(1);
}

ExpandedFolderContentsRow::Fields PinnedItemTileContent::rowFields() const {
    const PinnedItemIcon& c = *controller_;
    const QPointer<PinnedItemIcon> controller = controller_;
    // The card steps aside for the panel these open.
    const QPointer<const PinnedItemTileContent> self(this);
    const auto fadeCard = [self] {
        if (self && self->row_) self->row_->card().updateFade();
    };
    return {.panelID = c.panelID(),
            .items = c.folderContents().value_or(QList<DockItem>{}),
            .tile = c.fields(),
            .cardCornerRadiusExtra = look_.cardCornerRadiusExtra,
            .reflectiveShelf = look_.reflectiveShelf,
            .isHovered = hovered_,
            .onLongPress = [controller, fadeCard] {
                if (controller) controller->toggleFolderPanel();
                fadeCard();
            },
            .onRightClick = [controller, fadeCard] {
                if (controller) controller->showActions();
                fadeCard();
            }};
}

void PinnedItemTileContent::setLook(Look look) {
    if (look == look_) return;
    look_ = look;
    refresh();
}

void PinnedItemTileContent::refresh() {
    if (!controller_ || !folderTile_) return;
    const PinnedItemIcon& c = *controller_;
    const int wanted = span(c.fields().expandFolderContents, c.fields().item.is<DockItem::Folder>(), c.folderContents());
    if (wanted > 1) {
        if (row_)
            row_->setFields(rowFields());
        else
            row_ = new ExpandedFolderContentsRow(rowFields(), services_, this);
        row_->show();
        tileLayer_->setShown(folderTile_, false);
    } else {
        delete row_.data();
        tileLayer_->setShown(folderTile_, true);
    }
    relayout();
    if (wanted != span_) {
        span_ = wanted;
        if (spanChanged_) spanChanged_(span_);
    }
}

void PinnedItemTileContent::relayout() {
    if (row_) row_->setGeometry(rect());
    if (!folderTile_ || !controller_) return;
    // The folder tile keeps its icon square, centred, while the row makes room for the items.
    const double side = controller_->fields().appearance.iconSize;
    const QSizeF square(std::min<double>(side, width()), std::min<double>(side, height()));
    tileLayer_->place(folderTile_,
                      QRectF(QPointF((width() - square.width()) / 2, (height() - square.height()) / 2), square).toRect(),
                      *this);
}

void PinnedItemTileContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

bool PinnedItemTileContent::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hovered_ = event->type() == QEvent::Enter;
        if (row_) row_->setHovered(hovered_);
    }
    return QWidget::event(event);
}

}  // namespace varomint
