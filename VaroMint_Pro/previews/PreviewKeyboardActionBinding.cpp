#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <algorithm>
#include <limits>

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kActionKey{"action"};
constexpr QLatin1StringView kKeyCodeKey{"keyCode"};
constexpr QLatin1StringView kIsEnabledKey{"isEnabled"};

// Virtual key codes of the default slots.
constexpr quint16 kKeyCodeQ = 12;
constexpr quint16 kKeyCodeM = 46;
constexpr quint16 kKeyCodeF = 3;

JsonDecoded<PreviewAction> decodeAction(const platform::Value& value) {
    return jsonFields::rawValue<PreviewAction>(value, QLatin1StringView("PreviewAction"));
}

JsonDecoded<quint16> decodeKeyCode(const platform::Value& value) {
    JsonDecoded<qint64> number = jsonFields::integer(value);
    if (!number) return std::unexpected(number.error());
    if (*number < 0 || *number > std::numeric_limits<quint16>::max())
        return std::unexpected(
            JsonDecodingError{JsonDecodingError::Kind::dataCorrupted,
                              {},
                              QStringLiteral("Parsed JSON number <%1> does not fit in UInt16.").arg(*number)});
    return quint16(*number);
}

}  // namespace

QList<PreviewKeyboardActionBinding> PreviewKeyboardActionBinding::defaults() {
    return {
        {0, PreviewAction::close, kKeyCodeQ, true},
        {1, PreviewAction::minimize, kKeyCodeM, true},
        {2, PreviewAction::fullscreen, kKeyCodeF, true},
    };
}

std::optional<QList<PreviewKeyboardActionBinding>> PreviewKeyboardActionBinding::normalized(
    const QList<PreviewKeyboardActionBinding>& stored) {
    const QList<PreviewKeyboardActionBinding> builtIn = defaults();
    const auto isDefaultId = [&](qint64 id) {
        return std::any_of(builtIn.cbegin(), builtIn.cend(), [&](const auto& b) { return b.id == id; });
    };
    const auto isStoredId = [&](qint64 id) {
        return std::any_of(stored.cbegin(), stored.cend(), [&](const auto& b) { return b.id == id; });
    };

    QList<PreviewKeyboardActionBinding> missing;
    for (const PreviewKeyboardActionBinding& binding : builtIn)
        if (!isStoredId(binding.id)) missing.push_back(binding);
    const bool allDefaultIds =
        std::all_of(stored.cbegin(), stored.cend(), [&](const auto& b) { return isDefaultId(b.id); });
    if (allDefaultIds && missing.isEmpty()) return std::nullopt;

    QList<PreviewKeyboardActionBinding> repaired;
    for (const PreviewKeyboardActionBinding& binding : stored)
        if (isDefaultId(binding.id)) repaired.push_back(binding);
    repaired.append(missing);
    return repaired;
}

platform::Value PreviewKeyboardActionBinding::toJson() const {
    return platform::ValueMap{
        {QString(kIdKey), id},
        {QString(kActionKey), QString(toRaw(action))},
        {QString(kKeyCodeKey), qint64(keyCode)},
        {QString(kIsEnabledKey), isEnabled},
    };
}

JsonDecoded<PreviewKeyboardActionBinding> PreviewKeyboardActionBinding::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const JsonDecoded<qint64> id = jsonFields::requiredAs(json, kIdKey, jsonFields::integer);
    if (!id) return std::unexpected(id.error());
    const JsonDecoded<PreviewAction> action = jsonFields::requiredAs(json, kActionKey, decodeAction);
    if (!action) return std::unexpected(action.error());
    const JsonDecoded<quint16> keyCode = jsonFields::requiredAs(json, kKeyCodeKey, decodeKeyCode);
    if (!keyCode) return std::unexpected(keyCode.error());
    const JsonDecoded<bool> isEnabled = jsonFields::requiredAs(json, kIsEnabledKey, jsonFields::boolean);
    if (!isEnabled) return std::unexpected(isEnabled.error());
    return PreviewKeyboardActionBinding{*id, *action, *keyCode, *isEnabled};
}

std::optional<PreviewKeyboardActionBinding> PreviewKeyboardActionBinding::fromJson(const platform::Value& json) {
    JsonDecoded<PreviewKeyboardActionBinding> binding = decode(json);
    if (!binding) return std::nullopt;
    return *binding;
}

}  // namespace varomint
