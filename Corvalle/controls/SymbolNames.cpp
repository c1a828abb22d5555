#include "Corvalle/controls/SymbolNames.h"

#include <algorithm>

namespace corvalle {

QStringList pickableSymbolNames(const QStringList& names) {
    static const QStringList kVariantSuffixes = {
        QStringLiteral(".ar"), QStringLiteral(".hi"), QStringLiteral(".ja"), QStringLiteral(".ko"),
        QStringLiteral(".th"), QStringLiteral(".zh"), QStringLiteral(".rtl"), QStringLiteral(".he"),
        QStringLiteral(".km"), QStringLiteral(".my"), QStringLiteral(".bn")};
    QStringList kept;
    for (const QString& name : names)
        if (std::none_of(kVariantSuffixes.begin(), kVariantSuffixes.end(),
                         [&](const QString& suffix) { return name.endsWith(suffix); }))
            kept.append(name);
    std::sort(kept.begin(), kept.end());
    return kept;
}

QStringList matchingSymbolNames(const QStringList& names, const QString& query) {
    if (query.isEmpty()) return names;
    const QString needle = query.toLower();
    QStringList matches;
    for (const QString& name : names)
        if (name.contains(needle)) matches.append(name);
    return matches;
}

}  // namespace corvalle
