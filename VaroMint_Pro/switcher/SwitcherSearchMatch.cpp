#include "VaroMint_Pro/switcher/SwitcherSearchMatch.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <vector>

namespace varomint {

namespace {

constexpr qint64 kExactLevel = 1;
constexpr qint64 kUnlimitedLevel = 5;

using Characters = std::vector<QStringView>;

// Whether every code unit of the text is a character of its own, so that the grapheme walk can
// be skipped: no surrogates, combining or spacing marks, format characters (joiners, prepended
// signs), Hangul jamo, carriage returns, or the few letters that join as spacing marks.
bool isSimple(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u == u'\r') return false;
            continue;
        }
        if (c.isSurrogate()) return false;
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            return false;
        default:
            break;
        }
        if ((u >= 0x1100 && u <= 0x11FF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xD7B0 && u <= 0xD7FF)) return false;
        if (u == 0x0E33 || u == 0x0EB3 || u == 0x0D4E) return false;
    }
    return true;
}

// Characters as the user sees them, so that a letter with a combining mark is one character.
// The views point into `text`, which must outlive them.
Characters graphemes(const QString& text) {
    Characters out;
    out.reserve(size_t(text.size()));
    if (isSimple(text)) {
        for (qsizetype i = 0; i < text.size(); ++i) out.push_back(QStringView(text).mid(i, 1));
        return out;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) out.push_back(QStringView(text).mid(start, end - start));
        start = end;
    }
    return out;
}

// Lower-cased and composed, so that a precomposed letter and its decomposed spelling compare
// equal. Composing after lowering also composes what lowering may have decomposed.
QString comparable(const QString& text) { return text.toLower().normalized(QString::NormalizationForm_C); }

// Most characters are one code unit: those compare without a call into the string library.
inline bool same(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    return a.size() == 1 ? a.front() == b.front() : a == b;
}

bool containsRun(const Characters& text, const Characters& query) {
    for (size_t s = 0; s + query.size() <= text.size(); ++s) {
        size_t j = 0;
        while (j < query.size() && same(text[s + j], query[j])) ++j;
        if (j == query.size()) return true;
    }
    return false;
}

// How far past the previous matched character the next may lie; empty is no limit.
std::optional<qsizetype> maximumStep(qint64 level) {
    if (level >= kUnlimitedLevel) return std::nullopt;
    return qsizetype(2 * (level - 1));
}

bool walkMatches(const Characters& text, const Characters& query, qsizetype start, std::optional<qsizetype> maxStep) {
    const qsizetype n = qsizetype(text.size());
    const qsizetype m = qsizetype(query.size());
    qsizetype matched = 0;
    qsizetype previous = -1;
    for (qsizetype i = start; i < n; ++i) {
        if (n - i < m - matched) return false;
        if (maxStep && previous >= 0 && i - previous > *maxStep) return false;
        if (same(text[size_t(i)], query[size_t(matched)])) {
            previous = i;
            if (++matched == m) return true;
        }
    }
    return false;
}

}  // namespace

bool searchTextMatches(const QString& query, const QString& text, qint64 level) {
    const QString loweredQuery = comparable(query);
    const Characters q = graphemes(loweredQuery);
    if (q.empty()) return true;
    const QString loweredText = comparable(text);
    const Characters t = graphemes(loweredText);
    if (t.empty()) return false;
    if (level <= kExactLevel) return containsRun(t, q);
    const std::optional<qsizetype> maxStep = maximumStep(level);
    // A walk from any start first finds the query's first character at or after it and goes on
    // from there, so only the starts on that character need walking.
    for (qsizetype s = 0; s + qsizetype(q.size()) <= qsizetype(t.size()); ++s)
        if (same(t[size_t(s)], q.front()) && walkMatches(t, q, s, maxStep)) return true;
    return false;
}

bool searchWindowMatches(const QString& query, const QString& applicationName,
                         const std::optional<QString>& title, qint64 level) {
    return searchTextMatches(query, applicationName, level) ||
           searchTextMatches(query, title.value_or(QString()), level);
}

}  // namespace varomint
