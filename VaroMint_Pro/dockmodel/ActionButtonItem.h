#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/ActionButtonAction.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

// One user-configured quick-action button. A value; equality covers every field.
struct ActionButtonItem {
    QString id;
    ActionButtonAction action{ActionButtonAction::None{}};
    QString sfSymbol;
    // Pinned: shown in the quick actions widget, at `priorityOrder` among the pinned buttons.
    bool isPriority = false;
    std::optional<qint64> priorityOrder{};
    bool showsInControlPanel = true;
    // Quit and restart ask first.
    bool confirmsDestructiveAction = true;
    std::optional<CodableColor> iconColor{};
    std::optional<double> iconScale{};
    std::optional<QString> customTitle{};

    bool operator==(const ActionButtonItem&) const = default;

    // The label of the action: its fixed title, a launched item's name, a shortcut's name.
    QString defaultTitle() const;
    // The custom title without surrounding blanks when that leaves something, else the label.
    QString displayTitle() const;

    // Members named like the fields; the optional ones only when present. Reading needs "id",
    // "action" and "sfSymbol"; the others fall back to the defaults above when missing or null,
    // but a present value of the wrong type fails. A quit button stored with the old "power"
    // symbol reads with the quit action's own symbol.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ActionButtonItem> decode(const platform::Value& json);
    static std::optional<ActionButtonItem> fromJson(const platform::Value& json);
};

}  // namespace varomint
