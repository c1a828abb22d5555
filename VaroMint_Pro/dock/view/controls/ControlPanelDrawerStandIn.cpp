#include "VaroMint_Pro/dock/view/controls/ControlPanelDrawerStandIn.h"

#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPickerView.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace varomint {

ControlPanelDrawerStandIn::ControlPanelDrawerStandIn(QList<PagedDockControlItem> profiles, int displayProfileIndex,
                                                     QWidget* parent)
    : QWidget(parent), strip_(new QWidget(this)) {
    const int count = int(profiles.size());
    auto marked = std::make_shared<PagedScrollState>();
    if (count > 0) marked->beginPaging(std::clamp(displayProfileIndex, 0, count - 1), count);
    auto* layout = new QHBoxLayout(this);
    const int padding = int(kPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(int(kColumnSpacing));
    layout->setAlignment(Qt::AlignTop);
    strip_->setFixedWidth(int(kStripWidth));
    layout->addWidget(strip_);
    layout->addWidget(new PagedScrollPickerView(std::move(profiles), std::move(marked), this), 1);
    // The profile rows need a little more than the drawer's own width.
    setMinimumWidth(int(kWidth + 2 * kPadding));
}

double ControlPanelDrawerStandIn::stripCornerRadius(double panelCornerRadius) {
    return std::max(panelCornerRadius - 4, 8.0);
}

void ControlPanelDrawerStandIn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = stripCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius()));
    DockCardBackground::paint(p, QRectF(strip_->geometry()), DockCardState::idle, 0, radius, 0, Qt::BottomEdge, 1.0,
                              {}, false, systemColorScheme());
}

}  // namespace varomint
