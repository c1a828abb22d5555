#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QString>

#include <optional>
#include <variant>

namespace varomint {

// What an action button does. A value; equality compares the case, then its payload.
class ActionButtonAction {
public:
    struct OpenSettings {
        bool operator==(const OpenSettings&) const = default;
    };
    struct QuitApp {
        bool operator==(const QuitApp&) const = default;
    };
    struct RestartApp {
        bool operator==(const RestartApp&) const = default;
    };
    struct LaunchItem {
        DockItem item;
        bool operator==(const LaunchItem&) const = default;
    };
    // Runs a shortcut of the system Shortcuts application by name.
    struct RunShortcut {
        QString name;
        bool operator==(const RunShortcut&) const = default;
    };
    // Opens or closes the file tray tier of the dock.
    struct FileTrayInfo {
        bool operator==(const FileTrayInfo&) const = default;
    };
    // An empty slot.
    struct None {
        bool operator==(const None&) const = default;
    };

    // In declaration order, which is also the order of the case names in the JSON form.
    using Case = std::variant<OpenSettings, QuitApp, RestartApp, LaunchItem, RunShortcut, FileTrayInfo, None>;

    ActionButtonAction(OpenSettings v) : case_(v) {}
    ActionButtonAction(QuitApp v) : case_(v) {}
    ActionButtonAction(RestartApp v) : case_(v) {}
    ActionButtonAction(LaunchItem v) : case_(std::move(v)) {}
    ActionButtonAction(RunShortcut v) : case_(std::move(v)) {}
    ActionButtonAction(FileTrayInfo v) : case_(v) {}
    ActionButtonAction(None v) : case_(v) {}

    const Case& value() const { return case_; }
    template <typename C>
    const C* as() const {
        return std::get_if<C>(&case_);
    }
    template <typename C>
    bool is() const {
        return std::holds_alternative<C>(case_);
    }

    // The symbol a new button of this action shows; empty for an empty slot.
    QString defaultSymbol() const;

    // One member named after the case ("openSettings", "launchItem", ...) holding an object:
    // {"_0": dock item} for launchItem, {"name": text} for runShortcut, {} otherwise. Reading
    // ignores members that name no case and fails unless exactly one names a case.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ActionButtonAction> decode(const platform::Value& json);
    static std::optional<ActionButtonAction> fromJson(const platform::Value& json);

    bool operator==(const ActionButtonAction&) const = default;

private:
    Case case_;
};

}  // namespace varomint
