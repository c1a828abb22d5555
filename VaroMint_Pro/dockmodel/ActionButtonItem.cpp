#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"

#include "VaroMint_Pro/core/Overloaded.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"
#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kActionKey{"action"};
constexpr QLatin1StringView kSfSymbolKey{"sfSymbol"};
constexpr QLatin1StringView kIsPriorityKey{"isPriority"};
constexpr QLatin1StringView kPriorityOrderKey{"priorityOrder"};
constexpr QLatin1StringView kShowsInControlPanelKey{"showsInControlPanel"};
constexpr QLatin1StringView kConfirmsDestructiveActionKey{"confirmsDestructiveAction"};
constexpr QLatin1StringView kIconColorKey{"iconColor"};
constexpr QLatin1StringView kIconScaleKey{"iconScale"};
constexpr QLatin1StringView kCustomTitleKey{"customTitle"};

// The symbol quit buttons were once given; it reads as the quit action's own symbol now.
constexpr QLatin1StringView kRetiredQuitSymbol{"power"};

constexpr QStringView kLabelComment = u"Action button label";

}  // namespace

QString ActionButtonItem::defaultTitle() const {
    return std::visit(Overloaded{
                          [](const ActionButtonAction::OpenSettings&) { return localizedText(u"Open Settings", kLabelComment); },
                          [](const ActionButtonAction::QuitApp&) { return localizedText(u"Quit App", kLabelComment); },
                          [](const ActionButtonAction::RestartApp&) { return localizedText(u"Restart App", kLabelComment); },
                          [](const ActionButtonAction::LaunchItem& launch) { return launch.item.displayName(); },
                          [](const ActionButtonAction::RunShortcut& shortcut) { return shortcut.name; },
                          [](const ActionButtonAction::FileTrayInfo&) { return localizedText(u"File Tray", kLabelComment); },
                          [](const ActionButtonAction::None&) { return localizedText(u"Empty", kLabelComment); },
                      },
                      action.value());
}

QString ActionButtonItem::displayTitle() const {
    if (customTitle)
        if (const QString title = customTitle->trimmed(); !title.isEmpty()) return title;
    return defaultTitle();
}

platform::Value ActionButtonItem::toJson() const {
    platform::ValueMap object{
        {QString(kIdKey), id},
        {QString(kActionKey), action.toJson()},
        {QString(kSfSymbolKey), sfSymbol},
        {QString(kIsPriorityKey), isPriority},
        {QString(kShowsInControlPanelKey), showsInControlPanel},
        {QString(kConfirmsDestructiveActionKey), confirmsDestructiveAction},
    };
    if (priorityOrder) object.insert(QString(kPriorityOrderKey), *priorityOrder);
    if (iconColor) object.insert(QString(kIconColorKey), iconColor->toJson());
    if (iconScale) object.insert(QString(kIconScaleKey), *iconScale);
    if (customTitle) object.insert(QString(kCustomTitleKey), *customTitle);
    return object;
}

JsonDecoded<ActionButtonItem> ActionButtonItem::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());

    JsonDecoded<QString> id = jsonFields::requiredString(json, kIdKey);
    if (!id) return std::unexpected(id.error());
    JsonDecoded<ActionButtonAction> action = jsonFields::requiredAs(json, kActionKey, &ActionButtonAction::decode);
    if (!action) return std::unexpected(action.error());
    JsonDecoded<QString> symbol = jsonFields::requiredString(json, kSfSymbolKey);
    if (!symbol) return std::unexpected(symbol.error());

    JsonDecoded<std::optional<bool>> isPriority = jsonFields::optionalBoolean(json, kIsPriorityKey);
    if (!isPriority) return std::unexpected(isPriority.error());
    JsonDecoded<std::optional<qint64>> priorityOrder = jsonFields::optionalInteger(json, kPriorityOrderKey);
    if (!priorityOrder) return std::unexpected(priorityOrder.error());
    JsonDecoded<std::optional<bool>> showsInControlPanel = jsonFields::optionalBoolean(json, kShowsInControlPanelKey);
    if (!showsInControlPanel) return std::unexpected(showsInControlPanel.error());
    JsonDecoded<std::optional<bool>> confirms = jsonFields::optionalBoolean(json, kConfirmsDestructiveActionKey);
    if (!confirms) return std::unexpected(confirms.error());
    JsonDecoded<std::optional<CodableColor>> iconColor =
        jsonFields::optionalAs(json, kIconColorKey, &CodableColor::decode);
    if (!iconColor) return std::unexpected(iconColor.error());
    JsonDecoded<std::optional<double>> iconScale = jsonFields::optionalNumber(json, kIconScaleKey);
    if (!iconScale) return std::unexpected(iconScale.error());
    JsonDecoded<std::optional<QString>> customTitle = jsonFields::optionalString(json, kCustomTitleKey);
    if (!customTitle) return std::unexpected(customTitle.error());

    ActionButtonItem item{.id = *id, .action = *action, .sfSymbol = *symbol};
    if (item.action.is<ActionButtonAction::QuitApp>() && item.sfSymbol == kRetiredQuitSymbol)
        item.sfSymbol = item.action.defaultSymbol();
    item.isPriority = isPriority->value_or(false);
    item.priorityOrder = *priorityOrder;
    item.showsInControlPanel = showsInControlPanel->value_or(true);
    item.confirmsDestructiveAction = confirms->value_or(true);
    item.iconColor = *iconColor;
    item.iconScale = *iconScale;
    item.customTitle = *customTitle;
    return item;
}

std::optional<ActionButtonItem> ActionButtonItem::fromJson(const platform::Value& json) {
    JsonDecoded<ActionButtonItem> item = decode(json);
    if (!item) return std::nullopt;
    return *item;
}

}  // namespace varomint
