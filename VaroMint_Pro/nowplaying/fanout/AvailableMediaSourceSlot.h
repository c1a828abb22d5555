#pragma once

#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"

#include <QString>

#include <functional>

namespace varomint {

// A free place of the media source fan: a fan-out button showing the placeholder, which adds a
// source when clicked; it has no long press and cannot be dragged. [main]
class AvailableMediaSourceSlot : public FanOutIconButton {
    Q_OBJECT

public:
    AvailableMediaSourceSlot(QString accessibilityName, double iconSize, double longPressDelay,
                             std::function<void()> action, std::function<void(bool)> onHoverChanged,
                             QWidget* parent = nullptr);
};

}  // namespace varomint
