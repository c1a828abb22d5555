#include "VaroMint_Pro/widgets/plugins/PluginHostApi.h"

#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace varomint {

namespace {

QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Copies what fits with its NUL; the full length tells the plug-in how much room it needs.
std::size_t copyOut(const QString& value, char* buffer, std::size_t capacity) {
    const QByteArray utf8 = value.toUtf8();
    if (buffer && capacity > 0) {
        const std::size_t count = std::min(std::size_t(utf8.size()), capacity - 1);
        std::memcpy(buffer, utf8.constData(), count);
        buffer[count] = '\0';
    }
    return std::size_t(utf8.size());
}

int getBool(void*, const char* widgetId, const char* key, int fallback) {
    return PluginWidgetOptionStore::standard().boolValue(text(widgetId), text(key), fallback != 0) ? 1 : 0;
}

double getDouble(void*, const char* widgetId, const char* key, double fallback) {
    return PluginWidgetOptionStore::standard().doubleValue(text(widgetId), text(key), fallback);
}

std::size_t getString(void*, const char* widgetId, const char* key, const char* fallback, char* buffer,
                      std::size_t capacity) {
    return copyOut(PluginWidgetOptionStore::standard().stringValue(text(widgetId), text(key), text(fallback)), buffer,
                   capacity);
}

std::size_t getTableRowsJson(void*, const char* widgetId, const char* key, const char* fallbackJson, char* buffer,
                             std::size_t capacity) {
    const std::optional<QString> stored = PluginWidgetOptionStore::standard().tableText(text(widgetId), text(key));
    return copyOut(stored.value_or(text(fallbackJson)), buffer, capacity);
}

}  // namespace

std::unique_ptr<VmpHostApi> makePluginHostApi() {
    return std::make_unique<VmpHostApi>(VmpHostApi{nullptr, getBool, getDouble, getString, getTableRowsJson});
}

}  // namespace varomint
