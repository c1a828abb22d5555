#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"

#include "Platform/exec/WorkItem.h"

#include <QCollator>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace corvalle {

// The settings search: the query, an index lower-cased once, and the best hits of the last
// search. Typing is coalesced: a search runs 130 ms after the last change of the query; emptying
// it (or leaving only blanks) clears the results at once. [main]
class SettingsSearchEngine : public QObject {
    Q_OBJECT

public:
    using Filter = std::function<bool(const SettingsSearchItem&)>;

    static constexpr int kMaxResults = 40;
    static constexpr std::chrono::milliseconds kDebounce{130};

    // `filter`, when given, is asked at search time whether a hit may be shown.
    SettingsSearchEngine(const QList<SettingsSearchItem>& items, QList<SettingsTab> tabs, Filter filter = {},
                         QObject* parent = nullptr);
    // On the main queue of `queue`'s executor; tests pass their virtual one.
    SettingsSearchEngine(const QList<SettingsSearchItem>& items, QList<SettingsTab> tabs, Filter filter,
                         platform::Queue& queue, QObject* parent = nullptr);
    ~SettingsSearchEngine() override;

    const QString& query() const { return query_; }
    // An equal value changes nothing.
    void setQuery(const QString& query);
    bool hasQuery() const { return !query_.isEmpty(); }
    const QList<SettingsSearchResult>& results() const { return results_; }
    const QList<SettingsTab>& tabs() const { return tabs_; }

    // One search on the current query, at once.
    void performSearch();

    std::optional<QString> tabTitle(int tab) const;
    std::optional<QString> tabIcon(int tab) const;
    std::optional<QColor> tabColor(int tab) const;

signals:
    void queryChanged();
    void resultsChanged();

private:
    struct IndexedItem {
        SettingsSearchItem item;
        QString titleLower;
        QString descLower;
        QStringList keywordWordsLower;
        // Ties are ordered by the title under the locale's case-insensitive collation.
        QCollatorSortKey titleKey;
    };

    void setResults(QList<SettingsSearchResult> results);
    const SettingsTab* tab(int id) const;

    platform::Queue& queue_;
    QString query_;
    QList<SettingsSearchResult> results_;
    platform::WorkItem debounce_;
    QList<IndexedItem> index_;
    QList<SettingsTab> tabs_;
    Filter filter_;
    QCollator collator_;
};

// The query without blanks at either end: Unicode space separators and tabs (not line breaks).
QString trimmedSettingsQuery(const QString& query);

}  // namespace corvalle
