#include "VaroMint_Pro/switcher/SwitcherSearchMatch.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace varomint {

namespace {

constexpr qint64 kExactLevel = 1;
constexpr qint64 kUnlimitedLevel = 5;

// Characters as the user sees them, so that a letter with a combining mark is one character.
QStringList graphemes(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) out.push_back(text.mid(start, end - start));
        start = end;
    }
    return out;
}

bool containsRun(const QStringList& text, const QStringList& query) {
    for (qsizetype s = 0; s + query.size() <= text.size(); ++s) {
        qsizetype j = 0;
        while (j < query.size() && text[s + j] == query[j]) ++j;
        if (j == query.size()) return true;
    }
    return false;
}

// How far past the previous matched character the next may lie; empty is no limit.
std::optional<qsizetype> maximumStep(qint64 level) {
    if (level >= kUnlimitedLevel) return std::nullopt;
    return qsizetype(2 * (level - 1));
}

bool walkMatches(const QStringList& text, const QStringList& query, qsizetype start,
                 std::optional<qsizetype> maxStep) {
    qsizetype matched = 0;
    qsizetype previous = -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.size() - i < query.size() - matched) return false;
        if (maxStep && previous >= 0 && i - previous > *maxStep) return false;
        if (text[i] == query[matched]) {
            previous = i;
            if (++matched == query.size()) return true;
        }
    }
    return false;
}

}  // namespace

bool searchTextMatches(const QString& query, const QString& text, qint64 level) {
    const QStringList q = graphemes(query.toLower());
    if (q.isEmpty()) return true;
    const QStringList t = graphemes(text.toLower());
    if (t.isEmpty()) return false;
    if (level <= kExactLevel) return containsRun(t, q);
    const std::optional<qsizetype> maxStep = maximumStep(level);
    for (qsizetype s = 0; s + q.size() <= t.size(); ++s)
        if (walkMatches(t, q, s, maxStep)) return true;
    return false;
}

bool searchWindowMatches(const QString& query, const QString& applicationName,
                         const std::optional<QString>& title, qint64 level) {
    return searchTextMatches(query, applicationName, level) ||
           searchTextMatches(query, title.value_or(QString()), level);
}

}  // namespace varomint
