#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include "Platform/codec/Json.h"
#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/defaults/UserDefaults.h"
#include "VaroMint_Pro/core/DebugLog.h"

namespace varomint {

namespace {

// Writes `value` unless the settings file could not hold it: such an entry would make every
// later save of the domain fail.
bool writeChecked(platform::DefaultsDomain& domain, const QString& name, const platform::Value& value) {
    if (platform::Result<void> writable = platform::plist::checkWritable(value); !writable) {
        debugLog(u"Widgets", QStringLiteral("Not saved \"%1\": %2").arg(name, writable.error().text));
        return false;
    }
    domain.set(name, value);
    return true;
}

}  // namespace

PluginWidgetOptionStore PluginWidgetOptionStore::standard() {
    return PluginWidgetOptionStore(platform::Platform::current().defaults().standard());
}

QString PluginWidgetOptionStore::optionKey(const QString& widgetId, const QString& key) {
    return QStringLiteral("widget.") + widgetId + u'.' + key;
}

bool PluginWidgetOptionStore::boolValue(const QString& widgetId, const QString& key, bool fallback) const {
    return domain_->object(optionKey(widgetId, key)).toBool().value_or(fallback);
}

double PluginWidgetOptionStore::doubleValue(const QString& widgetId, const QString& key, double fallback) const {
    return domain_->object(optionKey(widgetId, key)).toDouble().value_or(fallback);
}

QString PluginWidgetOptionStore::stringValue(const QString& widgetId, const QString& key,
                                             const QString& fallback) const {
    return domain_->object(optionKey(widgetId, key)).toString().value_or(fallback);
}

std::optional<QString> PluginWidgetOptionStore::tableText(const QString& widgetId, const QString& key) const {
    std::optional<QString> text = domain_->object(optionKey(widgetId, key)).toString();
    if (!text || !decodeTableRows(*text)) return std::nullopt;
    return text;
}

QList<WidgetTableRow> PluginWidgetOptionStore::tableRows(const QString& widgetId, const QString& key,
                                                         const QList<WidgetTableRow>& fallback) const {
    const std::optional<QString> text = domain_->object(optionKey(widgetId, key)).toString();
    if (!text) return fallback;
    return decodeTableRows(*text).value_or(fallback);
}

void PluginWidgetOptionStore::setBool(const QString& widgetId, const QString& key, bool value) const {
    writeChecked(*domain_, optionKey(widgetId, key), value);
}

void PluginWidgetOptionStore::setDouble(const QString& widgetId, const QString& key, double value) const {
    writeChecked(*domain_, optionKey(widgetId, key), value);
}

void PluginWidgetOptionStore::setString(const QString& widgetId, const QString& key, const QString& value) const {
    writeChecked(*domain_, optionKey(widgetId, key), value);
}

bool PluginWidgetOptionStore::setTableRows(const QString& widgetId, const QString& key,
                                           const QList<WidgetTableRow>& rows) const {
    const std::optional<QString> text = encodeTableRows(rows);
    if (!text) return false;
    return writeChecked(*domain_, optionKey(widgetId, key), *text);
}

std::optional<QString> PluginWidgetOptionStore::encodeTableRows(const QList<WidgetTableRow>& rows) {
    platform::ValueList list;
    list.reserve(rows.size());
    for (const WidgetTableRow& row : rows) {
        platform::ValueMap object;
        for (auto it = row.cbegin(); it != row.cend(); ++it) object.insert(it.key(), it.value());
        list.append(platform::Value(std::move(object)));
    }
    platform::Result<QString> text = platform::json::writeText(platform::Value(std::move(list)));
    if (!text) return std::nullopt;
    return std::move(*text);
}

std::optional<QList<WidgetTableRow>> PluginWidgetOptionStore::decodeTableRows(const QString& text) {
    const platform::Result<platform::Value> parsed = platform::json::parse(text);
    if (!parsed || !parsed->isList()) return std::nullopt;
    QList<WidgetTableRow> rows;
    rows.reserve(parsed->list().size());
    for (const platform::Value& item : parsed->list()) {
        if (!item.isMap()) return std::nullopt;
        WidgetTableRow row;
        const platform::ValueMap& object = item.map();
        for (auto it = object.cbegin(); it != object.cend(); ++it) {
            const std::optional<QString> cell = it.value().toString();
            if (!cell) return std::nullopt;
            row.insert(it.key(), *cell);
        }
        rows.append(std::move(row));
    }
    return rows;
}

}  // namespace varomint
