#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace varomint {

// The built-in widget types in catalogue order: id, English name (localized with the comment
// "Widget name") and symbol. The catalogue and the stacks' automatic names both read this table.
struct BuiltInWidgetType {
    QLatin1StringView id;
    QLatin1StringView name;
    QLatin1StringView symbol;
    // The stack tile takes drops while this widget is its page.
    bool hostsDropTarget = false;
};

std::span<const BuiltInWidgetType> builtInWidgetTypes();

// The built-in type with exactly this id (case-sensitive), or null.
const BuiltInWidgetType* builtInWidgetType(const QString& typeId);

// True for the twelve built-in ids; such an id never names a plug-in widget.
inline bool isBuiltInWidgetId(const QString& typeId) { return builtInWidgetType(typeId) != nullptr; }

inline constexpr QLatin1StringView kWidgetNameComment{"Widget name"};

}  // namespace varomint
