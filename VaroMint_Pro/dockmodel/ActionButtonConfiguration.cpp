#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kButtonsKey{"buttons"};
constexpr QLatin1StringView kSlimLayoutKey{"slimLayout"};

QString newUuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

bool hasAction(const ActionButtonItem& item) { return !item.action.is<ActionButtonAction::None>(); }

ActionButtonItem defaultButton(ActionButtonAction action, std::optional<qint64> priorityOrder) {
    ActionButtonItem item{.id = newUuidString(), .action = action, .sfSymbol = action.defaultSymbol()};
    item.isPriority = priorityOrder.has_value();
    item.priorityOrder = priorityOrder;
    return item;
}

JsonDecoded<QList<ActionButtonItem>> decodeButtons(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectArray(json); !ok) return std::unexpected(ok.error());
    QList<ActionButtonItem> buttons;
    buttons.reserve(json.list().size());
    for (qsizetype i = 0; i < json.list().size(); ++i) {
        JsonDecoded<ActionButtonItem> item = ActionButtonItem::decode(json.list().at(i));
        if (!item) return std::unexpected(std::move(item.error()).under(jsonFields::indexComponent(i)));
        buttons.push_back(std::move(*item));
    }
    return buttons;
}

}  // namespace

const ActionButtonConfiguration& ActionButtonConfiguration::defaultConfiguration() {
    static const ActionButtonConfiguration configuration = makeDefaultConfiguration();
    return configuration;
}

ActionButtonConfiguration ActionButtonConfiguration::makeDefaultConfiguration() {
    return {{
                defaultButton(ActionButtonAction::OpenSettings{}, 0),
                defaultButton(ActionButtonAction::QuitApp{}, 1),
                defaultButton(ActionButtonAction::FileTrayInfo{}, std::nullopt),
            },
            false};
}

QList<ActionButtonItem> ActionButtonConfiguration::priorityButtons() const {
    QList<ActionButtonItem> pinned;
    for (const ActionButtonItem& item : buttons)
        if (item.isPriority && hasAction(item)) pinned.push_back(item);
    std::stable_sort(pinned.begin(), pinned.end(), [](const ActionButtonItem& a, const ActionButtonItem& b) {
        return a.priorityOrder.value_or(0) < b.priorityOrder.value_or(0);
    });
    return pinned;
}

QList<ActionButtonItem> ActionButtonConfiguration::controlPanelButtons() const {
    QList<ActionButtonItem> listed;
    for (const ActionButtonItem& item : buttons)
        if (item.showsInControlPanel && hasAction(item)) listed.push_back(item);
    return listed;
}

void ActionButtonConfiguration::togglePriority(const QString& id) {
    const auto target = std::find_if(buttons.begin(), buttons.end(), [&](const auto& item) { return item.id == id; });
    if (target == buttons.end()) return;
    if (target->isPriority) {
        target->isPriority = false;
        target->priorityOrder.reset();
        return;
    }
    qint64 largest = -1;
    for (const ActionButtonItem& item : buttons)
        if (item.priorityOrder) largest = std::max(largest, *item.priorityOrder);
    target->isPriority = true;
    target->priorityOrder = largest + 1;
}

void ActionButtonConfiguration::reorderPriority(const QStringList& ids) {
    for (qsizetype position = 0; position < ids.size(); ++position) {
        const auto target =
            std::find_if(buttons.begin(), buttons.end(), [&](const auto& item) { return item.id == ids[position]; });
        if (target != buttons.end()) target->priorityOrder = position;
    }
}

platform::Value ActionButtonConfiguration::toJson() const {
    platform::ValueList items;
    items.reserve(buttons.size());
    for (const ActionButtonItem& item : buttons) items.push_back(item.toJson());
    return platform::ValueMap{{QString(kButtonsKey), std::move(items)}, {QString(kSlimLayoutKey), slimLayout}};
}

JsonDecoded<ActionButtonConfiguration> ActionButtonConfiguration::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QList<ActionButtonItem>> buttons = jsonFields::requiredAs(json, kButtonsKey, decodeButtons);
    if (!buttons) return std::unexpected(buttons.error());
    JsonDecoded<std::optional<bool>> slimLayout = jsonFields::optionalBoolean(json, kSlimLayoutKey);
    if (!slimLayout) return std::unexpected(slimLayout.error());
    return ActionButtonConfiguration{std::move(*buttons), slimLayout->value_or(false)};
}

std::optional<ActionButtonConfiguration> ActionButtonConfiguration::fromJson(const platform::Value& json) {
    JsonDecoded<ActionButtonConfiguration> configuration = decode(json);
    if (!configuration) return std::nullopt;
    return *configuration;
}

}  // namespace varomint
