#include "VaroMint_Pro/settingspages/widgets/WidgetStackEdits.h"

#include <algorithm>

namespace varomint::widgetstackedits {

WidgetStackConfig withName(WidgetStackConfig stack, const QString& text) {
    const QString trimmed = text.trimmed();
    stack.name = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    return stack;
}

WidgetStackConfig withSlotSize(WidgetStackConfig stack, WidgetStackSlotSize size) {
    stack.slotSize = size;
    return stack;
}

std::optional<WidgetStackConfig> movedWidget(WidgetStackConfig stack, qsizetype from, qsizetype to) {
    const qsizetype count = stack.widgetInstances.size();
    if (from < 0 || to < 0 || from >= count || to >= count) return std::nullopt;
    stack.widgetInstances.swapItemsAt(from, to);
    if (stack.primaryIndex == from)
        stack.primaryIndex = to;
    else if (stack.primaryIndex == to)
        stack.primaryIndex = from;
    return stack;
}

WidgetStackConfig toggledPrimary(WidgetStackConfig stack, qsizetype position, bool isMain) {
    stack.primaryIndex = isMain ? std::nullopt : std::optional<qint64>(position);
    return stack;
}

WidgetStackConfig removedWidget(WidgetStackConfig stack, qsizetype position) {
    if (position < 0 || position >= stack.widgetInstances.size()) return stack;
    stack.widgetInstances.removeAt(position);
    if (stack.primaryIndex == position)
        stack.primaryIndex.reset();
    else if (stack.primaryIndex && *stack.primaryIndex > position)
        --*stack.primaryIndex;
    return stack;
}

WidgetStackConfig updatedWidget(WidgetStackConfig stack, const WidgetInstance& instance) {
    const auto found = std::ranges::find(stack.widgetInstances, instance.id, &WidgetInstance::id);
    if (found != stack.widgetInstances.end()) *found = instance;
    return stack;
}

std::optional<qsizetype> mainPosition(const WidgetStackConfig& stack) {
    if (!stack.primaryIndex || stack.widgetInstances.isEmpty()) return std::nullopt;
    return std::clamp<qsizetype>(*stack.primaryIndex, 0, stack.widgetInstances.size() - 1);
}

}  // namespace varomint::widgetstackedits
