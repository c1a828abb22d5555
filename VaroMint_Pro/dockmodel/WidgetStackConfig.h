#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackSlotSize.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace platform {
class Localizer;
}

namespace varomint {

// One widget stack of the library: a dock tile showing one of its widgets at a time. Dock items
// refer to it by `id`. Neither index is checked against the widgets; readers clamp them.
struct WidgetStackConfig {
    using SlotSize = WidgetStackSlotSize;

    QString id;
    // The user's name; absent or blank means a derived one.
    std::optional<QString> name{};
    SlotSize slotSize = SlotSize::single;
    // The pages, in paging order.
    QList<WidgetInstance> widgetInstances{};
    qint64 activeIndex = 0;
    // The home page the stack starts on and returns to; none means no automatic return.
    std::optional<qint64> primaryIndex{};

    bool operator==(const WidgetStackConfig&) const = default;

    // The type id of each widget, in order.
    QStringList widgetIds() const;

    // The name trimmed of white space when that leaves text, else automaticName().
    QString displayName() const;
    // A name made of the widgets' names ("Clock + Battery"; from four widgets on, two names and
    // "+ N more"); "Empty Stack" without widgets. Never empty.
    QString automaticName() const;
    // "Single · 1 widget", "Double · 3 widgets": the localized size and the widget count.
    QString summary() const;
    // The symbol standing for the stack: "square.dashed" when empty, else the symbol of its first
    // widget's built-in type, "square.grid.2x2" for a type the built-in catalogue lacks.
    QString iconSymbol() const;

    // Now Playing, Weather, Clock + Battery and Trash; made once per process, so the instance
    // ids stay the same until the program ends.
    static const QList<WidgetStackConfig>& defaultStacks();
    // The default of the widget stack library setting: defaultStacks().
    static const QList<WidgetStackConfig>& builtInLibrary() { return defaultStacks(); }
    // The same stacks with new instance ids and names localized by `localizer` now.
    static QList<WidgetStackConfig> makeDefaultStacks(const platform::Localizer& localizer,
                                                      const ApplicationLocator& locate);
    // The built-in stack with exactly this id.
    static std::optional<WidgetStackConfig> defaultStack(const QString& id);

    // {"activeIndex", "id", "name", "primaryIndex", "slotSize", "widgetIds", "widgetInstances"};
    // "name" and "primaryIndex" only when present, "widgetIds" always (derived from the
    // instances). Reading needs "id" and "slotSize" (an unknown size reads as double); it takes
    // the instances from "widgetInstances", or else makes new ones from the required
    // "widgetIds".
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<WidgetStackConfig> decode(const platform::Value& json, const ApplicationLocator& locate);
    static std::optional<WidgetStackConfig> fromJson(const platform::Value& json);
};

}  // namespace varomint
