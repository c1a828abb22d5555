#include "Corvalle/shell/SettingsSearchSections.h"

#include <QHash>

#include <algorithm>

namespace corvalle {

QList<SettingsSearchSection> settingsSearchSections(const QList<SettingsSearchResult>& results,
                                                    const QList<SettingsTab>& tabs) {
    QHash<int, QList<SettingsSearchResult>> byTab;
    for (const SettingsSearchResult& result : results) byTab[result.item.tab].append(result);
    QList<SettingsSearchSection> sections;
    for (const SettingsTab& tab : tabs) {
        const auto hits = byTab.find(tab.id);
        if (hits == byTab.end() || hits->isEmpty()) continue;
        sections.append({tab, std::move(*hits)});
        byTab.erase(hits);
    }
    const auto best = [](const SettingsSearchSection& s) {
        return std::max_element(s.results.cbegin(), s.results.cend(), [](const auto& a, const auto& b) {
                   return a.score < b.score;
               })->score;
    };
    std::stable_sort(sections.begin(), sections.end(),
                     [&best](const SettingsSearchSection& a, const SettingsSearchSection& b) { return best(a) > best(b); });
    return sections;
}

}  // namespace corvalle
