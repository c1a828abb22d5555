#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varomint {

// The whole set of quick-action buttons, in slot order. Readers take a copy from the setting,
// change it with the operations below and write it back whole.
struct ActionButtonConfiguration {
    QList<ActionButtonItem> buttons{};
    // The compact layout of the quick actions widget.
    bool slimLayout = false;

    bool operator==(const ActionButtonConfiguration&) const = default;

    // Open Settings and Quit App pinned at orders 0 and 1, then File Tray, unpinned; made once
    // per process, so its ids stay the same until the program ends.
    static const ActionButtonConfiguration& defaultConfiguration();
    // The same buttons with new ids.
    static ActionButtonConfiguration makeDefaultConfiguration();

    // The pinned buttons with an action, ordered by `priorityOrder` (a missing one counting as
    // 0); buttons of equal order keep their slot order.
    QList<ActionButtonItem> priorityButtons() const;
    // The buttons listed in the control panel drawer that have an action, in slot order.
    QList<ActionButtonItem> controlPanelButtons() const;

    // Unpins the first button with `id`, clearing its order, or pins it after every button that
    // has an order. Does nothing for an unknown id.
    void togglePriority(const QString& id);
    // Gives the first button with each listed id the order of its position in `ids`, pinned or
    // not; unknown ids are skipped and unnamed buttons keep their order.
    void reorderPriority(const QStringList& ids);

    // {"buttons", "slimLayout"}, both always written. Reading needs "buttons" and fails with any
    // button; a missing "slimLayout" is false.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ActionButtonConfiguration> decode(const platform::Value& json);
    static std::optional<ActionButtonConfiguration> fromJson(const platform::Value& json);
};

}  // namespace varomint
