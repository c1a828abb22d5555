#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <optional>

namespace varomint::widgetstackedits {

// The changes the stack editor makes to a stack, each returning the whole new stack and
// changing only what it names.

// Trimmed; blank text makes the name absent.
WidgetStackConfig withName(WidgetStackConfig stack, const QString& text);
WidgetStackConfig withSlotSize(WidgetStackConfig stack, WidgetStackSlotSize size);
// Exchanges the two widgets, the main mark following its widget; none when either position is
// outside the list.
std::optional<WidgetStackConfig> movedWidget(WidgetStackConfig stack, qsizetype from, qsizetype to);
// The main mark taken off when `isMain`, else put on `position`.
WidgetStackConfig toggledPrimary(WidgetStackConfig stack, qsizetype position, bool isMain);
// The widget at `position` gone; the main mark is dropped with it or lowered past it.
WidgetStackConfig removedWidget(WidgetStackConfig stack, qsizetype position);
// The first widget with the instance's id replaced; unchanged when none has it.
WidgetStackConfig updatedWidget(WidgetStackConfig stack, const WidgetInstance& instance);

// The position of the widget marked as main: the main index clamped to the last widget, none
// when there is no mark or no widget.
std::optional<qsizetype> mainPosition(const WidgetStackConfig& stack);

}  // namespace varomint::widgetstackedits
