#include "VaroMint_Pro/nowplaying/lyrics/LyricLine.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace varomint {

namespace {

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isBlank(QChar c) { return c == u'\t' || (c.unicode() > 0x7F ? c.category() == QChar::Separator_Space : c == u' '); }

QStringView trimmedBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.sliced(begin, end - begin);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole piece as a C-locale floating-point number: sign, digits with at most one point,
// exponent. Nothing else is a number here — no blanks, no "inf", no hexadecimal.
std::optional<double> readNumber(QStringView piece) {
    constexpr qsizetype kLongest = 64;  // a time field longer than this is no time
    if (piece.isEmpty() || piece.size() > kLongest) return std::nullopt;
    char bytes[kLongest];
    qsizetype i = 0;
    const qsizetype n = piece.size();
    if (piece[0] == u'+' || piece[0] == u'-') ++i;
    qsizetype mantissaDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(piece[i])) {
            ++mantissaDigits;
        } else if (piece[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < n && (piece[i] == u'e' || piece[i] == u'E')) {
        ++i;
        if (i < n && (piece[i] == u'+' || piece[i] == u'-')) ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(piece[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    // from_chars takes no plus sign.
    const qsizetype skip = piece[0] == u'+' ? 1 : 0;
    qsizetype length = 0;
    for (qsizetype k = skip; k < n; ++k) bytes[length++] = char(piece[k].unicode());
    double value = 0;
    const auto [end, error] = std::from_chars(bytes, bytes + length, value);
    if (error == std::errc::result_out_of_range) {
        // Overflow reads as an infinity, underflow as zero.
        return QLocale::c().toDouble(QStringView(piece).sliced(skip), nullptr);
    }
    if (error != std::errc() || end != bytes + length) return std::nullopt;
    return value;
}

template <typename Each>
void forEachNonEmptyPiece(QStringView s, QChar separator, Each each) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            if (i > start && !each(s.sliced(start, i - start))) return;
            start = i + 1;
        }
    }
}

std::optional<LyricLine> parseLine(QStringView raw) {
    const QStringView line = trimmedBlanks(raw);
    if (!line.startsWith(u'[')) return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    if (close < 0) return std::nullopt;
    const QStringView tag = line.sliced(1, close - 1);

    QStringView pieces[2];
    qsizetype pieceCount = 0;
    forEachNonEmptyPiece(tag, u':', [&](QStringView piece) {
        if (pieceCount < 2) pieces[pieceCount] = piece;
        return ++pieceCount <= 2;
    });
    if (pieceCount != 2) return std::nullopt;

    const std::optional<double> minutes = readNumber(pieces[0]);
    if (!minutes) return std::nullopt;

    QStringView parts[2];
    qsizetype partCount = 0;
    forEachNonEmptyPiece(pieces[1], u'.', [&](QStringView part) {
        parts[partCount++] = part;
        return partCount < 2;  // parts after the second are ignored
    });
    if (partCount == 0) return std::nullopt;
    const std::optional<double> seconds = readNumber(parts[0]);
    if (!seconds) return std::nullopt;

    double fraction = 0;
    if (partCount >= 2) {
        // Milliseconds whatever the length: cut or padded to three places. Only digits count:
        // a sign or an exponent there would move the line before its seconds or far past them.
        QChar digits[3] = {u'0', u'0', u'0'};
        const qsizetype take = std::min<qsizetype>(3, parts[1].size());
        for (qsizetype k = 0; k < take; ++k) digits[k] = parts[1][k];
        if (std::all_of(std::begin(digits), std::end(digits), isDigit))
            fraction = readNumber(QStringView(digits, 3)).value_or(0) / 1000;
    }

    const double timestamp = *minutes * 60 + *seconds + fraction;
    // An overflowing tag would sort nowhere sensible.
    if (!std::isfinite(timestamp)) return std::nullopt;

    const QStringView text = trimmedBlanks(line.sliced(close + 1));
    if (text.isEmpty()) return std::nullopt;
    return LyricLine{timestamp, text.toString()};
}

}  // namespace

QList<LyricLine> parseLRC(QStringView text) {
    QList<LyricLine> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i])) continue;
        if (i > start)
            if (std::optional<LyricLine> line = parseLine(text.sliced(start, i - start))) lines.append(std::move(*line));
        start = i + 1;
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LyricLine& a, const LyricLine& b) { return a.timestamp < b.timestamp; });
    return lines;
}

}  // namespace varomint
