#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

namespace varomint {

// One timed line of synced lyrics.
struct LyricLine {
    double timestamp = 0;  // seconds from the start of the track, not rounded
    QString text;          // trimmed of spaces and tabs, never empty

    // Views key rows and the moving line by it; lines at the same moment share it.
    double id() const { return timestamp; }

    bool operator==(const LyricLine&) const = default;
};

inline size_t qHash(const LyricLine& line, size_t seed = 0) noexcept {
    return qHashMulti(seed, line.timestamp, line.text);
}

// The timed lines of an LRC text, ascending by time stamp (lines at the same moment in text
// order). Reads one leading [minutes:seconds.fraction] tag per line; everything else gives no
// line. Never fails: a text without a usable line gives the empty list.
QList<LyricLine> parseLRC(QStringView text);

}  // namespace varomint
