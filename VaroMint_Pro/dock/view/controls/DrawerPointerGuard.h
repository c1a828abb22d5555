#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// Keeps a drawer opened from the keyboard until the pointer has once reached it or the button
// it is anchored at (grown by 15 points): from then on pointer tracking may dismiss it. Copies
// share one state. [main]
class DrawerPointerGuard {
public:
    static constexpr double kButtonMargin = 15;

    DrawerPointerGuard(std::function<QPointF()> pointer, std::function<std::optional<QRectF>()> panelFrame,
                       std::function<std::optional<QRectF>()> buttonFrame);

    // True while the pointer has reached neither; false ever after.
    bool operator()() const;

private:
    std::function<QPointF()> pointer_;
    std::function<std::optional<QRectF>()> panelFrame_;
    std::function<std::optional<QRectF>()> buttonFrame_;
    std::shared_ptr<bool> holds_ = std::make_shared<bool>(true);
};

}  // namespace varomint
