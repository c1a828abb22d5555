#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/SystemFileManagerItem.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QSet>

#include <cmath>

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kNameKey{"name"};
constexpr QLatin1StringView kConfigurationKey{"configuration"};
constexpr QLatin1StringView kIconKey{"icon"};
constexpr QLatin1StringView kCustomIconPathKey{"customIconPath"};
constexpr QLatin1StringView kLinkedAppBundleIdsKey{"linkedAppBundleIds"};
constexpr QLatin1StringView kLegacyLinkedAppBundleIdKey{"linkedAppBundleId"};
constexpr QLatin1StringView kIsEnabledKey{"isEnabled"};
constexpr QLatin1StringView kBackgroundImagePathKey{"backgroundImagePath"};
constexpr QLatin1StringView kBackgroundImageOpacityKey{"backgroundImageOpacity"};
constexpr QLatin1StringView kBackgroundImageScaleKey{"backgroundImageScale"};
constexpr QLatin1StringView kHighlightedAppGradientsKey{"highlightedAppGradients"};
constexpr QLatin1StringView kAppCardTintsKey{"appCardTints"};

constexpr QLatin1StringView kDefaultProfileName{"Default"};
constexpr QLatin1StringView kDefaultProfileNameComment{"Default dock profile name"};

template <typename T>
std::unexpected<JsonDecodingError> failure(JsonDecoded<T>&& decoded, const QString& component) {
    return std::unexpected(std::move(decoded.error()).under(component));
}

platform::Value colorMapJson(const DockProfile::ColorMap& map) {
    platform::ValueMap object;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        platform::ValueList colors;
        colors.reserve(it.value().size());
        for (const CodableColor& color : it.value()) colors.push_back(color.toJson());
        object.insert(it.key(), std::move(colors));
    }
    return object;
}

// Strict: one incomplete colour fails the map.
JsonDecoded<DockProfile::ColorMap> decodeColorMap(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    DockProfile::ColorMap map;
    const platform::ValueMap& object = json.map();
    for (auto it = object.cbegin(); it != object.cend(); ++it) {
        if (JsonDecoded<void> ok = jsonFields::expectArray(it.value()); !ok) return failure(std::move(ok), it.key());
        QList<CodableColor> colors;
        colors.reserve(it.value().list().size());
        for (qsizetype i = 0; i < it.value().list().size(); ++i) {
            JsonDecoded<CodableColor> color = CodableColor::decode(it.value().list().at(i));
            if (!color)
                return std::unexpected(std::move(color.error()).under(jsonFields::indexComponent(i)).under(it.key()));
            colors.push_back(*color);
        }
        map.insert(it.key(), std::move(colors));
    }
    return map;
}

JsonDecoded<DockProfile::ColorMap> optionalColorMap(const platform::Value& json, QLatin1StringView key) {
    const platform::Value* value = jsonFields::find(json, key);
    if (!value) return DockProfile::ColorMap();
    JsonDecoded<DockProfile::ColorMap> map = decodeColorMap(*value);
    if (!map) return failure(std::move(map), QString(key));
    return map;
}

JsonDecoded<QStringList> stringArray(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectArray(json); !ok) return std::unexpected(ok.error());
    QStringList texts;
    texts.reserve(json.list().size());
    for (qsizetype i = 0; i < json.list().size(); ++i) {
        JsonDecoded<QString> text = jsonFields::string(json.list().at(i));
        if (!text) return failure(std::move(text), jsonFields::indexComponent(i));
        texts.push_back(*text);
    }
    return texts;
}

// The list when present; only when it is missing or null, the single identifier of the older
// form, when that is a string.
JsonDecoded<QStringList> decodeLinkedAppBundleIds(const platform::Value& json) {
    if (const platform::Value* list = jsonFields::find(json, kLinkedAppBundleIdsKey)) {
        JsonDecoded<QStringList> ids = stringArray(*list);
        if (!ids) return failure(std::move(ids), QString(kLinkedAppBundleIdsKey));
        return ids;
    }
    const platform::Value* legacy = jsonFields::find(json, kLegacyLinkedAppBundleIdKey);
    if (const std::optional<QString> text = legacy ? legacy->toString() : std::nullopt)
        return QStringList{*text};
    return QStringList();
}

// JSON has no form for NaN or infinity; writing the reading fallback instead keeps the profile
// storable rather than losing it from the stored list.
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

DockProfile::DockProfile(QString profileId, QString profileName, DockConfiguration pinnedConfiguration)
    : id(std::move(profileId)), name(std::move(profileName)), configuration(std::move(pinnedConfiguration)) {}

void DockProfile::setLinkedAppBundleIds(const QStringList& ids) { linkedAppBundleIds_ = normalizedLinkedAppBundleIds(ids); }

QStringList DockProfile::normalizedLinkedAppBundleIds(const QStringList& ids) {
    QStringList kept;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        kept.push_back(id);
    }
    return kept;
}

const DockProfile& DockProfile::defaultProfile() {
    static const DockProfile profile =
        makeDefaultProfile(platform::Platform::current().localizer(), systemFileManagerItem(platform::Platform::current().workspace()));
    return profile;
}

DockProfile DockProfile::makeDefaultProfile(const platform::Localizer& localizer,
                                            const std::optional<DockItem::App>& fileManager) {
    DockProfile profile(QString(kDefaultProfileId), localizer.localized(kDefaultProfileName, kDefaultProfileNameComment),
                        DockConfiguration::builtInDefault(fileManager));
    profile.icon = kDefaultProfileIcon;
    return profile;
}

platform::Value DockProfile::toJson() const {
    platform::ValueMap object{
        {QString(kIdKey), id},
        {QString(kNameKey), name},
        {QString(kConfigurationKey), configuration.toJson()},
        {QString(kIconKey), icon},
        {QString(kLinkedAppBundleIdsKey), platform::ValueList(linkedAppBundleIds_.cbegin(), linkedAppBundleIds_.cend())},
        {QString(kIsEnabledKey), isEnabled},
        {QString(kBackgroundImageOpacityKey), finiteOr(backgroundImageOpacity, kDefaultBackgroundImageOpacity)},
        {QString(kBackgroundImageScaleKey), finiteOr(backgroundImageScale, kDefaultBackgroundImageScale)},
        {QString(kHighlightedAppGradientsKey), colorMapJson(highlightedAppGradients)},
        {QString(kAppCardTintsKey), colorMapJson(appCardTints)},
    };
    if (customIconPath) object.insert(QString(kCustomIconPathKey), *customIconPath);
    if (backgroundImagePath) object.insert(QString(kBackgroundImagePathKey), *backgroundImagePath);
    return object;
}

JsonDecoded<DockProfile> DockProfile::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());

    JsonDecoded<QString> profileId = jsonFields::requiredString(json, kIdKey);
    if (!profileId) return std::unexpected(profileId.error());
    JsonDecoded<QString> profileName = jsonFields::requiredString(json, kNameKey);
    if (!profileName) return std::unexpected(profileName.error());
    JsonDecoded<platform::Value> configurationJson = jsonFields::member(json, kConfigurationKey);
    if (!configurationJson) return std::unexpected(configurationJson.error());
    JsonDecoded<DockConfiguration> pinned = DockConfiguration::decode(*configurationJson);
    if (!pinned) return failure(std::move(pinned), QString(kConfigurationKey));

    DockProfile profile(std::move(*profileId), std::move(*profileName), std::move(*pinned));

    auto profileIcon = jsonFields::optionalString(json, kIconKey);
    if (!profileIcon) return std::unexpected(profileIcon.error());
    if (*profileIcon) profile.icon = **profileIcon;

    auto iconPath = jsonFields::optionalString(json, kCustomIconPathKey);
    if (!iconPath) return std::unexpected(iconPath.error());
    profile.customIconPath = *iconPath;

    JsonDecoded<QStringList> linked = decodeLinkedAppBundleIds(json);
    if (!linked) return std::unexpected(linked.error());
    profile.setLinkedAppBundleIds(*linked);

    auto enabled = jsonFields::optionalBoolean(json, kIsEnabledKey);
    if (!enabled) return std::unexpected(enabled.error());
    profile.isEnabled = enabled->value_or(true);

    auto imagePath = jsonFields::optionalString(json, kBackgroundImagePathKey);
    if (!imagePath) return std::unexpected(imagePath.error());
    profile.backgroundImagePath = *imagePath;

    auto opacity = jsonFields::optionalNumber(json, kBackgroundImageOpacityKey);
    if (!opacity) return std::unexpected(opacity.error());
    profile.backgroundImageOpacity = opacity->value_or(kDefaultBackgroundImageOpacity);

    auto scale = jsonFields::optionalNumber(json, kBackgroundImageScaleKey);
    if (!scale) return std::unexpected(scale.error());
    profile.backgroundImageScale = scale->value_or(kDefaultBackgroundImageScale);

    JsonDecoded<ColorMap> gradients = optionalColorMap(json, kHighlightedAppGradientsKey);
    if (!gradients) return std::unexpected(gradients.error());
    profile.highlightedAppGradients = std::move(*gradients);

    JsonDecoded<ColorMap> tints = optionalColorMap(json, kAppCardTintsKey);
    if (!tints) return std::unexpected(tints.error());
    profile.appCardTints = std::move(*tints);

    return profile;
}

std::optional<DockProfile> DockProfile::fromJson(const platform::Value& json) {
    JsonDecoded<DockProfile> profile = decode(json);
    if (!profile) return std::nullopt;
    return std::move(*profile);
}

}  // namespace varomint
