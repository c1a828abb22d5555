#pragma once

#include <QtGlobal>

#include <optional>

namespace varomint {

class ScreenFunctions;
struct PointerState;

// The display under the pointer; none when there is no display at all.
std::optional<quint32> pointerDisplayID(const ScreenFunctions& screens, const PointerState& pointer);

}  // namespace varomint
