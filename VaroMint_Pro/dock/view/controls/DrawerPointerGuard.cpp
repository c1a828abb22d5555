#include "VaroMint_Pro/dock/view/controls/DrawerPointerGuard.h"

namespace varomint {

DrawerPointerGuard::DrawerPointerGuard(std::function<QPointF()> pointer,
                                       std::function<std::optional<QRectF>()> panelFrame,
                                       std::function<std::optional<QRectF>()> buttonFrame)
    : pointer_(std::move(pointer)), panelFrame_(std::move(panelFrame)), buttonFrame_(std::move(buttonFrame)) {}

bool DrawerPointerGuard::operator()() const {
    if (!*holds_) return false;
    const QPointF at = pointer_ ? pointer_() : QPointF();
    const std::optional<QRectF> panel = panelFrame_ ? panelFrame_() : std::nullopt;
    std::optional<QRectF> button = buttonFrame_ ? buttonFrame_() : std::nullopt;
    if (button) button = button->adjusted(-kButtonMargin, -kButtonMargin, kButtonMargin, kButtonMargin);
    if ((panel && panel->contains(at)) || (button && button->contains(at))) *holds_ = false;
    return *holds_;
}

}  // namespace varomint
