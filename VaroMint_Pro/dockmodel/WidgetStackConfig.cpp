#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kSlotSizeKey{"slotSize"};
constexpr QLatin1StringView kWidgetIdsKey{"widgetIds"};
constexpr QLatin1StringView kNameKey{"name"};
constexpr QLatin1StringView kWidgetInstancesKey{"widgetInstances"};
constexpr QLatin1StringView kActiveIndexKey{"activeIndex"};
constexpr QLatin1StringView kPrimaryIndexKey{"primaryIndex"};

constexpr QLatin1StringView kDefaultStackNameComment{"Default widget stack name"};

// Only "single" and "triple" are told apart; every other text is the common double size.
WidgetStackSlotSize lenientSlotSize(const QString& raw) {
    const std::optional<WidgetStackSlotSize> size = fromRaw<WidgetStackSlotSize>(raw);
    return size.value_or(WidgetStackSlotSize::double_);
}

JsonDecoded<QList<WidgetInstance>> decodeInstances(const platform::Value& json, const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectArray(json); !ok) return std::unexpected(ok.error());
    QList<WidgetInstance> instances;
    instances.reserve(json.list().size());
    for (qsizetype i = 0; i < json.list().size(); ++i) {
        JsonDecoded<WidgetInstance> instance = WidgetInstance::decode(json.list().at(i), locate);
        if (!instance) return std::unexpected(std::move(instance.error()).under(jsonFields::indexComponent(i)));
        instances.push_back(std::move(*instance));
    }
    return instances;
}

// The older form lists type ids only; each becomes a new instance.
JsonDecoded<QList<WidgetInstance>> instancesFromTypeIds(const platform::Value& json, const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectArray(json); !ok) return std::unexpected(ok.error());
    QList<WidgetInstance> instances;
    instances.reserve(json.list().size());
    for (qsizetype i = 0; i < json.list().size(); ++i) {
        JsonDecoded<QString> typeId = jsonFields::string(json.list().at(i));
        if (!typeId) return std::unexpected(std::move(typeId.error()).under(jsonFields::indexComponent(i)));
        instances.push_back(WidgetInstance::make(*typeId, locate));
    }
    return instances;
}

QString localizedText(QLatin1StringView english, QLatin1StringView comment) {
    return platform::Platform::current().localizer().localized(english, comment);
}

}  // namespace

QString WidgetStackConfig::displayName() const {
    if (name) {
        const QString trimmed = name->trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return automaticName();
}

QString WidgetStackConfig::automaticName() const {
    if (widgetInstances.isEmpty())
        return localizedText(QLatin1StringView("Empty Stack"), QLatin1StringView("Empty widget stack title"));
    QStringList names;
    names.reserve(widgetInstances.size());
    for (const WidgetInstance& instance : widgetInstances) {
        const BuiltInWidgetType* type = builtInWidgetType(instance.typeId);
        names.push_back(type ? localizedText(type->name, kWidgetNameComment)
                             : localizedText(QLatin1StringView("Widget"), QLatin1StringView("Generic widget name fallback")));
    }
    if (names.size() <= 3) return names.join(QStringLiteral(" + "));
    return names[0] + QStringLiteral(" + ") + names[1] + QStringLiteral(" + ") + QString::number(names.size() - 2) +
           QStringLiteral(" more");
}

QString WidgetStackConfig::summary() const {
    QString size;
    switch (slotSize) {
    case SlotSize::single: size = localizedText(QLatin1StringView("Single"), QLatin1StringView("Single widget stack size")); break;
    case SlotSize::double_: size = localizedText(QLatin1StringView("Double"), QLatin1StringView("Double widget stack size")); break;
    case SlotSize::triple: size = localizedText(QLatin1StringView("Triple"), QLatin1StringView("Triple widget stack size")); break;
    }
    const qint64 count = widgetInstances.size();
    const QString format = count == 1 ? QStringLiteral("%lld widget") : QStringLiteral("%lld widgets");
    return size + QStringLiteral(" \u00B7 ") + safeLocalizedFormat(format, {count});
}

QString WidgetStackConfig::iconSymbol() const {
    if (widgetInstances.isEmpty()) return QStringLiteral("square.dashed");
    const BuiltInWidgetType* type = builtInWidgetType(widgetInstances.front().typeId);
    return type ? QString(type->symbol) : QStringLiteral("square.grid.2x2");
}

QStringList WidgetStackConfig::widgetIds() const {
    QStringList ids;
    ids.reserve(widgetInstances.size());
    for (const WidgetInstance& instance : widgetInstances) ids.push_back(instance.typeId);
    return ids;
}

const QList<WidgetStackConfig>& WidgetStackConfig::defaultStacks() {
    static const QList<WidgetStackConfig> stacks =
        makeDefaultStacks(platform::Platform::current().localizer(), systemApplicationLocator());
    return stacks;
}

QList<WidgetStackConfig> WidgetStackConfig::makeDefaultStacks(const platform::Localizer& localizer,
                                                              const ApplicationLocator& locate) {
    const auto stack = [&](const char* id, const char* name, SlotSize size, std::initializer_list<const char*> types) {
        WidgetStackConfig config{QString::fromLatin1(id),
                                 localizer.localized(QString::fromLatin1(name), kDefaultStackNameComment), size};
        for (const char* type : types)
            config.widgetInstances.push_back(WidgetInstance::make(QString::fromLatin1(type), locate));
        return config;
    };
    return {
        stack("default-now-playing", "Now Playing", SlotSize::single, {"nowPlaying"}),
        stack("default-weather", "Weather", SlotSize::single, {"weather"}),
        stack("default-clock-battery", "Clock + Battery", SlotSize::double_, {"clock", "battery"}),
        stack("default-trash", "Trash", SlotSize::single, {"trash"}),
    };
}

std::optional<WidgetStackConfig> WidgetStackConfig::defaultStack(const QString& id) {
    const QList<WidgetStackConfig>& stacks = defaultStacks();
    const auto found = std::find_if(stacks.cbegin(), stacks.cend(), [&](const auto& stack) { return stack.id == id; });
    if (found == stacks.cend()) return std::nullopt;
    return *found;
}

platform::Value WidgetStackConfig::toJson() const {
    platform::ValueList instances;
    instances.reserve(widgetInstances.size());
    platform::ValueList typeIds;
    typeIds.reserve(widgetInstances.size());
    for (const WidgetInstance& instance : widgetInstances) {
        instances.push_back(instance.toJson());
        typeIds.push_back(instance.typeId);
    }
    platform::ValueMap object{
        {QString(kIdKey), id},
        {QString(kSlotSizeKey), QString(toRaw(slotSize))},
        {QString(kWidgetIdsKey), std::move(typeIds)},
        {QString(kWidgetInstancesKey), std::move(instances)},
        {QString(kActiveIndexKey), activeIndex},
    };
    if (name) object.insert(QString(kNameKey), *name);
    if (primaryIndex) object.insert(QString(kPrimaryIndexKey), *primaryIndex);
    return object;
}

JsonDecoded<WidgetStackConfig> WidgetStackConfig::decode(const platform::Value& json,
                                                         const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> id = jsonFields::requiredString(json, kIdKey);
    if (!id) return std::unexpected(id.error());
    JsonDecoded<QString> slotSize = jsonFields::requiredString(json, kSlotSizeKey);
    if (!slotSize) return std::unexpected(slotSize.error());
    JsonDecoded<std::optional<QString>> name = jsonFields::optionalString(json, kNameKey);
    if (!name) return std::unexpected(name.error());

    const auto readInstances = [&](const platform::Value& value) { return decodeInstances(value, locate); };
    JsonDecoded<std::optional<QList<WidgetInstance>>> instances =
        jsonFields::optionalAs(json, kWidgetInstancesKey, readInstances);
    if (!instances) return std::unexpected(instances.error());
    if (!*instances) {
        const auto readTypeIds = [&](const platform::Value& value) { return instancesFromTypeIds(value, locate); };
        JsonDecoded<QList<WidgetInstance>> made = jsonFields::requiredAs(json, kWidgetIdsKey, readTypeIds);
        if (!made) return std::unexpected(made.error());
        *instances = std::move(*made);
    }

    JsonDecoded<std::optional<qint64>> activeIndex = jsonFields::optionalInteger(json, kActiveIndexKey);
    if (!activeIndex) return std::unexpected(activeIndex.error());
    JsonDecoded<std::optional<qint64>> primaryIndex = jsonFields::optionalInteger(json, kPrimaryIndexKey);
    if (!primaryIndex) return std::unexpected(primaryIndex.error());

    return WidgetStackConfig{
        *id, *name, lenientSlotSize(*slotSize), std::move(**instances), activeIndex->value_or(0), *primaryIndex};
}

std::optional<WidgetStackConfig> WidgetStackConfig::fromJson(const platform::Value& json) {
    JsonDecoded<WidgetStackConfig> stack = decode(json, systemApplicationLocator());
    if (!stack) return std::nullopt;
    return *stack;
}

}  // namespace varomint
