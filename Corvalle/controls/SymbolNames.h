#pragma once

#include <QStringList>

namespace corvalle {

// The symbol names a picker lists: every name of `names` but the localised and right-to-left
// variants (".ar", ".hi", ".ja", ".ko", ".th", ".zh", ".rtl", ".he", ".km", ".my", ".bn"),
// sorted ascending.
QStringList pickableSymbolNames(const QStringList& names);
// The names that contain the lowercased `query`, in list order; all of them for an empty query.
QStringList matchingSymbolNames(const QStringList& names, const QString& query);

}  // namespace corvalle
