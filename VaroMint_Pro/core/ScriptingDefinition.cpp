#include "VaroMint_Pro/core/ScriptingDefinition.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/files/FileSystem.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace varomint {

std::optional<QString> firstScriptingDefinitionURL(const platform::Bundle& bundle, const platform::FileSystem& files) {
    if (bundle.bundlePath().isEmpty()) return std::nullopt;
    const QString resources = bundle.bundlePath() + QStringLiteral("/Contents/Resources");
    const auto entries = files.list(resources);
    if (!entries) return std::nullopt;
    for (const QString& entry : *entries) {
        const QString path = resources + u'/' + entry;
        if (QFileInfo(path).suffix() == QLatin1String("sdef")) return path;
    }
    return std::nullopt;
}

bool scriptingDefinitionOffersPlayPause(const platform::Bundle& bundle, const platform::FileSystem& files) {
    const std::optional<QString> path = firstScriptingDefinitionURL(bundle, files);
    if (!path) return false;
    const auto bytes = files.read(*path);
    if (!bytes) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*bytes);
    if (utf8.hasError()) return false;
    return text.contains(QLatin1String("playpause")) || text.contains(QLatin1String("hookPlPs"));
}

}  // namespace varomint
