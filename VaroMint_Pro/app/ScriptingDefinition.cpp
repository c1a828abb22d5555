#include "VaroMint_Pro/app/ScriptingDefinition.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/files/FileSystem.h"

#include <QFileInfo>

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

}  // namespace varomint
