#pragma once

#include <QString>

#include <optional>

namespace varomint {

// Whether `text` matches the switcher's search `query` at fuzziness `level`. Both are
// lower-cased, composed (canonically equivalent spellings match) and compared by user-perceived
// character. Level 1 or less wants a contiguous substring; from level 2 the query's characters
// must occur in order, with at most 1, 3 or 5 unmatched characters between two matched ones at
// levels 2, 3 and 4, and any number from 5.
bool searchTextMatches(const QString& query, const QString& text, qint64 level);

// The switcher keeps a window whose application name matches, or else whose title does; a
// window without a title is tested against the empty text.
bool searchWindowMatches(const QString& query, const QString& applicationName,
                         const std::optional<QString>& title, qint64 level);

}  // namespace varomint
