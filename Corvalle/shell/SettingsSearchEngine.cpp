#include "Corvalle/shell/SettingsSearchEngine.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace corvalle {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

// Lower case, composed: canonically equivalent spellings then compare equal.
QString folded(const QString& text) { return text.toLower().normalized(QString::NormalizationForm_C); }

QStringList words(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The points of one term against one item: title start, title anywhere, keyword word start,
// description anywhere, the first that holds; 0 when none does.
template <typename Indexed>
int termPoints(const Indexed& entry, const QString& term) {
    if (entry.titleLower.startsWith(term)) return 10;
    if (entry.titleLower.contains(term)) return 6;
    if (std::any_of(entry.keywordWordsLower.cbegin(), entry.keywordWordsLower.cend(),
                    [&term](const QString& word) { return word.startsWith(term); }))
        return 4;
    if (entry.descLower.contains(term)) return 3;
    return 0;
}

}  // namespace

QString trimmedSettingsQuery(const QString& query) {
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && isBlank(query.at(start))) ++start;
    while (end > start && isBlank(query.at(end - 1))) --end;
    return query.mid(start, end - start);
}

SettingsSearchEngine::SettingsSearchEngine(const QList<SettingsSearchItem>& items, QList<SettingsTab> tabs,
                                           Filter filter, QObject* parent)
    : SettingsSearchEngine(items, std::move(tabs), std::move(filter), platform::Platform::current().executor().main(),
                           parent) {}

SettingsSearchEngine::SettingsSearchEngine(const QList<SettingsSearchItem>& items, QList<SettingsTab> tabs,
                                           Filter filter, platform::Queue& queue, QObject* parent)
    : QObject(parent), queue_(queue), tabs_(std::move(tabs)), filter_(std::move(filter)) {
    // Folded first: the C locale's collation would otherwise order by code point, case and all.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    index_.reserve(items.size());
    for (const SettingsSearchItem& item : items) {
        IndexedItem entry{item, folded(item.title), folded(item.description), {}, collator_.sortKey(item.title.toCaseFolded())};
        for (const QString& keyword : item.keywords) entry.keywordWordsLower += words(folded(keyword));
        index_.append(std::move(entry));
    }
}

SettingsSearchEngine::~SettingsSearchEngine() { debounce_.cancel(); }

void SettingsSearchEngine::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    emit queryChanged();
    debounce_.cancel();
    debounce_ = {};
    if (trimmedSettingsQuery(query_).isEmpty()) {
        setResults({});
        return;
    }
    debounce_ = queue_.postAfter(kDebounce, [engine = QPointer(this)] {
        if (engine) engine->performSearch();
    });
}

void SettingsSearchEngine::performSearch() {
    const QString trimmed = trimmedSettingsQuery(query_);
    if (trimmed.isEmpty()) {
        setResults({});
        return;
    }
    const QStringList terms = words(folded(trimmed));
    const QString joined = terms.join(QLatin1Char(' '));
    struct Hit {
        const IndexedItem* entry;
        int score;
    };
    std::vector<Hit> hits;
    for (const IndexedItem& entry : index_) {
        int score = 0;
        bool matched = true;
        for (const QString& term : terms) {
            const int points = termPoints(entry, term);
            if (points == 0) {
                matched = false;
                break;
            }
            score += points;
        }
        if (!matched || score < 1) continue;
        score += entry.item.priority;
        if (joined == entry.titleLower) score += 30;
        if (filter_ && !filter_(entry.item)) continue;
        hits.push_back({&entry, score});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.entry->titleKey.compare(b.entry->titleKey) < 0;
    });
    if (hits.size() > size_t(kMaxResults)) hits.resize(kMaxResults);
    QList<SettingsSearchResult> results;
    results.reserve(qsizetype(hits.size()));
    for (const Hit& hit : hits) results.append({hit.entry->item, hit.score});
    setResults(std::move(results));
}

void SettingsSearchEngine::setResults(QList<SettingsSearchResult> results) {
    results_ = std::move(results);
    emit resultsChanged();
}

const SettingsTab* SettingsSearchEngine::tab(int id) const {
    const auto it = std::find_if(tabs_.cbegin(), tabs_.cend(), [id](const SettingsTab& t) { return t.id == id; });
    return it == tabs_.cend() ? nullptr : &*it;
}

std::optional<QString> SettingsSearchEngine::tabTitle(int id) const {
    if (const SettingsTab* t = tab(id)) return t->title;
    return std::nullopt;
}

std::optional<QString> SettingsSearchEngine::tabIcon(int id) const {
    if (const SettingsTab* t = tab(id)) return t->icon;
    return std::nullopt;
}

std::optional<QColor> SettingsSearchEngine::tabColor(int id) const {
    if (const SettingsTab* t = tab(id)) return t->color;
    return std::nullopt;
}

}  // namespace corvalle
