#include "VaroMint_Pro/widgets/plugins/PluginWitnesses.h"

#include "VaroMint_Pro/core/DebugLog.h"

#include <cstring>

namespace varomint {

qsizetype countProviderWitnesses(QByteArrayView bytes) {
    const QByteArrayView marker(kProviderWitnessMarker.data(), qsizetype(kProviderWitnessMarker.size()));
    qsizetype count = 0;
    for (qsizetype from = bytes.indexOf(marker); from >= 0; from = bytes.indexOf(marker, from + marker.size()))
        ++count;
    return count;
}

std::uint32_t readExpectedWitnessCount(const std::optional<QString>& mangledName,
                                       const std::function<const void*(std::string_view)>& lookup) {
    if (!mangledName || !mangledName->endsWith(QLatin1StringView("_p"))) {
        debugLog(u"[Marketplace] Could not read mangled protocol name, skipping witness validation");
        return 0;
    }
    const QByteArray symbol = "$s" + mangledName->chopped(2).toUtf8() + "Mp";
    const void* descriptor = lookup(std::string_view(symbol.constData(), std::size_t(symbol.size())));
    if (!descriptor) {
        debugLog(u"[Marketplace] Could not find protocol descriptor, skipping witness validation");
        return 0;
    }
    std::uint32_t count = 0;
    std::memcpy(&count, static_cast<const char*>(descriptor) + 16, sizeof count);
    debugLog(QStringLiteral("[Marketplace] SDK expects %1 protocol witnesses").arg(count));
    return count;
}

bool isPlainExecutableName(const QString& name) {
    return !name.isEmpty() && name != QLatin1StringView(".") && name != QLatin1StringView("..") &&
           !name.contains(u'/') && !name.contains(QChar(u'\0'));
}

}  // namespace varomint
