#include "VaroMint_Pro/dock/groups/HandoffAppBundle.h"

namespace varomint {

QStringList HandoffAppBundle::candidateFolders(const QString& home) {
    return {QStringLiteral("/Applications"), home + QStringLiteral("/Applications"), QStringLiteral("/System/Applications"),
            QStringLiteral("/System/Cryptexes/App/System/Applications")};
}

bool HandoffAppBundle::isUsableName(const QString& appName) {
    return !appName.isEmpty() && !appName.contains(u'/') && !appName.startsWith(u'.') && !appName.contains(QChar(0));
}

std::optional<QString> HandoffAppBundle::path(const QString& appName, const QStringList& folders,
                                              const std::function<bool(const QString& path)>& exists) {
    if (!isUsableName(appName)) return std::nullopt;
    for (const QString& folder : folders) {
        const QString candidate = folder + u'/' + appName + QStringLiteral(".app");
        if (exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace varomint
