#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"

#include <QList>

namespace corvalle {

// The hits of one tab, in the order of the results.
struct SettingsSearchSection {
    SettingsTab tab;
    QList<SettingsSearchResult> results;
};

// The result list's sections: one per tab with hits, ordered by their best score, equal best
// scores in the order of `tabs`. Hits of a tab missing from `tabs` are left out.
QList<SettingsSearchSection> settingsSearchSections(const QList<SettingsSearchResult>& results,
                                                    const QList<SettingsTab>& tabs);

// The list scrolls only when its content is taller than this.
inline constexpr double kSettingsSearchResultsMaxHeight = 440;
inline bool settingsSearchResultsScroll(double contentHeight) { return contentHeight > kSettingsSearchResultsMaxHeight; }

}  // namespace corvalle
