#include "VaroMint_Pro/settingspages/dock/SettingsAppGroupIconThumbnail.h"

#include "Corvalle/controls/SettingsColors.h"
#include "VaroMint_Pro/dock/groups/AppGroupMiniIcon.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace varomint {

SettingsAppGroupIconThumbnail::SettingsAppGroupIconThumbnail(const DockProfileManager& profiles, DockItem item,
                                                             QList<DockItem> items, DockItemIconMetrics iconMetrics,
                                                             double size, QWidget* parent)
    : QWidget(parent), size_(size) {
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    if (item.storedCustomIconPath()) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        customIcon_ = new ResolvedDockItemIcon(profiles, std::move(item), size, DockItemIcon::CustomIconRenderMode::dockSlot,
                                               this);
        customIcon_->setMetrics(iconMetrics);
        layout->addWidget(customIcon_, 0, Qt::AlignCenter);
        return;
    }
    // Only the grid's four slots are ever drawn.
    for (const DockItem& member : items.first(std::min<qsizetype>(items.size(), AppGroupMiniIcon::kSlots)))
        members_.append(DockItemIconPresentation::forItem(member, iconMetrics));
}

void SettingsAppGroupIconThumbnail::paintEvent(QPaintEvent*) {
    if (customIcon_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame((width() - size_) / 2, (height() - size_) / 2, size_, size_);
    AppGroupMiniIcon::paint(p, frame, size_, members_, corvalle::SettingsColors::of(*this).icon());
}

}  // namespace varomint
