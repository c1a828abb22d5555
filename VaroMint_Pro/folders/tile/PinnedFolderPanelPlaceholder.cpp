#include "VaroMint_Pro/folders/tile/PinnedFolderPanelPlaceholder.h"

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QMouseEvent>
#include <QPainter>

namespace varomint {

PinnedFolderPanelPlaceholder::PinnedFolderPanelPlaceholder(QList<DockItem> items, std::optional<QString> folderPath,
                                                           bool accordion, std::function<void()> onDismiss,
                                                           QWidget* parent)
    : QWidget(parent),
      items_(std::move(items)),
      folderPath_(std::move(folderPath)),
      accordion_(accordion),
      onDismiss_(std::move(onDismiss)) {
    setFixedSize(260, int(std::max<qsizetype>(items_.size(), 1)) * kRowHeight + 8);
}

void PinnedFolderPanelPlaceholder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(primaryColor(systemColorScheme()));
    for (qsizetype i = 0; i < items_.size(); ++i)
        p.drawText(QRectF(12, 4 + i * kRowHeight, width() - 24, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   items_[i].displayName());
}

void PinnedFolderPanelPlaceholder::mouseReleaseEvent(QMouseEvent* event) {
    const qsizetype row = qsizetype((event->position().y() - 4) / kRowHeight);
    if (row < 0 || row >= items_.size()) return;
    items_[row].open();
    if (onDismiss_) onDismiss_();
}

}  // namespace varomint
