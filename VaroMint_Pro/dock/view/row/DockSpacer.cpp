#include "VaroMint_Pro/dock/view/row/DockSpacer.h"

#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"

#include <cmath>

namespace varomint {

DockSpacer::DockSpacer(QString id, DockPosition position, double iconSize, QWidget* parent)
    : QWidget(parent), position_(position), iconSize_(iconSize) {
    setObjectName(id);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize DockSpacer::sizeHint() const {
    const int side = int(std::ceil(dockSpacerSide(iconSize_)));
    return {side, side};
}

}  // namespace varomint
