#include "VaroMint_Pro/menubar/CommandTrailing.h"

#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"

#include <QHBoxLayout>

namespace varomint {

std::unique_ptr<QWidget> commandTrailing(std::unique_ptr<MenuCommandDetail> detail,
                                         std::unique_ptr<CommandPinButton> pin) {
    auto trailing = std::make_unique<QWidget>();
    auto* line = new QHBoxLayout(trailing.get());
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(int(MenuCommandDetail::kSpacing));
    // An empty detail takes no room, so the pin keeps its place at the end.
    if (detail->parts().isEmpty()) detail->hide();
    line->addWidget(detail.release(), 0, Qt::AlignVCenter);
    line->addWidget(pin.release(), 0, Qt::AlignVCenter);
    trailing->adjustSize();
    return trailing;
}

}  // namespace varomint
