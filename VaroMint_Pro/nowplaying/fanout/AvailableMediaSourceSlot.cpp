#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourceSlot.h"

#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourcePlaceholder.h"

#include <memory>

namespace varomint {

AvailableMediaSourceSlot::AvailableMediaSourceSlot(QString accessibilityName, double iconSize, double longPressDelay,
                                                   std::function<void()> action,
                                                   std::function<void(bool)> onHoverChanged, QWidget* parent)
    : FanOutIconButton(
          std::move(accessibilityName), iconSize, longPressDelay, std::move(action), nullptr, std::move(onHoverChanged),
          std::nullopt, nullptr,
          [iconSize]() -> std::unique_ptr<QWidget> { return std::make_unique<AvailableMediaSourcePlaceholder>(iconSize); },
          {}, parent) {}

}  // namespace varomint
