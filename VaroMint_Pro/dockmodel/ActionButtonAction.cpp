#include "VaroMint_Pro/dockmodel/ActionButtonAction.h"

#include "VaroMint_Pro/core/Overloaded.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <array>

namespace varomint {

namespace {

// The payload members: the unlabelled dock item and the shortcut's label.
constexpr QLatin1StringView kItemField{"_0"};
constexpr QLatin1StringView kNameField{"name"};

constexpr QLatin1StringView kInvalidKeyCount{"Invalid number of keys found, expected one."};

using Decoded = JsonDecoded<ActionButtonAction>;

Decoded decodeLaunchItem(const platform::Value& object) {
    JsonDecoded<DockItem> item = jsonFields::requiredAs(object, kItemField, &DockItem::decode);
    if (!item) return std::unexpected(item.error());
    return ActionButtonAction::LaunchItem{std::move(*item)};
}

Decoded decodeRunShortcut(const platform::Value& object) {
    JsonDecoded<QString> name = jsonFields::requiredString(object, kNameField);
    if (!name) return std::unexpected(name.error());
    return ActionButtonAction::RunShortcut{std::move(*name)};
}

// A case without payload ignores the members of its object.
template <typename C>
Decoded decodeEmpty(const platform::Value&) {
    return C{};
}

struct CaseCoding {
    QLatin1StringView key;
    Decoded (*decode)(const platform::Value& object);
};

// Indexed by the variant's alternative.
constexpr std::array<CaseCoding, std::variant_size_v<ActionButtonAction::Case>> kCases{{
    {QLatin1StringView("openSettings"), &decodeEmpty<ActionButtonAction::OpenSettings>},
    {QLatin1StringView("quitApp"), &decodeEmpty<ActionButtonAction::QuitApp>},
    {QLatin1StringView("restartApp"), &decodeEmpty<ActionButtonAction::RestartApp>},
    {QLatin1StringView("launchItem"), &decodeLaunchItem},
    {QLatin1StringView("runShortcut"), &decodeRunShortcut},
    {QLatin1StringView("fileTrayInfo"), &decodeEmpty<ActionButtonAction::FileTrayInfo>},
    {QLatin1StringView("none"), &decodeEmpty<ActionButtonAction::None>},
}};

platform::Value payload(const ActionButtonAction::Case& action) {
    return std::visit(Overloaded{
                          [](const ActionButtonAction::LaunchItem& launch) -> platform::Value {
                              return platform::ValueMap{{QString(kItemField), launch.item.toJson()}};
                          },
                          [](const ActionButtonAction::RunShortcut& shortcut) -> platform::Value {
                              return platform::ValueMap{{QString(kNameField), shortcut.name}};
                          },
                          [](const auto&) -> platform::Value { return platform::ValueMap{}; },
                      },
                      action);
}

}  // namespace

QString ActionButtonAction::defaultSymbol() const {
    return std::visit(Overloaded{
                          [](const OpenSettings&) { return QStringLiteral("gearshape"); },
                          [](const QuitApp&) { return QStringLiteral("xmark.app"); },
                          [](const RestartApp&) { return QStringLiteral("arrow.trianglehead.2.clockwise"); },
                          [](const LaunchItem&) { return QStringLiteral("app"); },
                          [](const RunShortcut&) { return QStringLiteral("bolt.fill"); },
                          [](const FileTrayInfo&) { return QStringLiteral("tray.full"); },
                          [](const None&) { return QString(); },
                      },
                      case_);
}

platform::Value ActionButtonAction::toJson() const {
    return platform::ValueMap{{QString(kCases[case_.index()].key), payload(case_)}};
}

JsonDecoded<ActionButtonAction> ActionButtonAction::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const CaseCoding* found = nullptr;
    int count = 0;
    for (const CaseCoding& coding : kCases) {
        if (!json.map().contains(QString(coding.key))) continue;
        found = &coding;
        ++count;
    }
    if (count != 1)
        return std::unexpected(JsonDecodingError{JsonDecodingError::Kind::typeMismatch, {}, QString(kInvalidKeyCount)});

    const QString key(found->key);
    const platform::Value object = json[key];
    if (JsonDecoded<void> ok = jsonFields::expectObject(object); !ok)
        return std::unexpected(JsonDecodingError(ok.error()).under(key));
    Decoded action = found->decode(object);
    if (!action) return std::unexpected(std::move(action.error()).under(key));
    return action;
}

std::optional<ActionButtonAction> ActionButtonAction::fromJson(const platform::Value& json) {
    JsonDecoded<ActionButtonAction> action = decode(json);
    if (!action) return std::nullopt;
    return *action;
}

}  // namespace varomint
