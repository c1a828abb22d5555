#include "VaroMint_Pro/calendar/CalendarDateText.h"

#include <QList>

namespace varomint {

namespace {

// One piece of a Qt date format: a run of one field letter, or literal text.
struct Piece {
    QString text;
    QChar field;  // null for literal text
};

bool isFieldLetter(QChar c) { return c == u'd' || c == u'M' || c == u'y'; }

QList<Piece> split(const QString& format) {
    QList<Piece> pieces;
    auto literal = [&](QString text) {
        if (!pieces.isEmpty() && pieces.back().field.isNull()) pieces.back().text += text;
        else pieces.append({std::move(text), QChar()});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            literal(format.mid(i, end - i));
            i = end;
        } else if (isFieldLetter(c)) {
            qsizetype j = i;
            while (j < format.size() && format.at(j) == c) ++j;
            pieces.append({format.mid(i, j - i), c});
            i = j;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return pieces;
}

// Drops the fields `drop` matches together with the literal that joined each to its neighbour.
template <typename Pred>
QList<Piece> without(QList<Piece> pieces, Pred drop) {
    for (qsizetype i = 0; i < pieces.size();) {
        if (pieces[i].field.isNull() || !drop(pieces[i])) {
            ++i;
            continue;
        }
        const bool last = i == pieces.size() - 1;
        if (last && i > 0 && pieces[i - 1].field.isNull()) {
            pieces.remove(i - 1, 2);
            i -= 1;
        } else if (!last && pieces[i + 1].field.isNull()) {
            pieces.remove(i, 2);
        } else {
            pieces.remove(i);
        }
    }
    return pieces;
}

QString join(const QList<Piece>& pieces) {
    QString out;
    for (const Piece& p : pieces) out += p.text;
    return out.trimmed();
}

bool isWeekday(const Piece& p) { return p.field == u'd' && p.text.size() >= 3; }

// A time format without its seconds and the separator before them: the C locale's short format
// (as under LANG=C.UTF-8) carries seconds, which no event time has.
QString withoutSeconds(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u's') {
            out.append(c);
            continue;
        }
        while (out.endsWith(u':') || out.endsWith(u'.')) out.chop(1);
        while (i + 1 < format.size() && format.at(i + 1) == u's') ++i;
    }
    return out;
}

}  // namespace

QString CalendarDateText::shortTime(const QDateTime& time, const QLocale& locale) {
    return locale.toString(time.toLocalTime().time(), withoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

QString CalendarDateText::weekdayMonthDay(const QDate& date, const QLocale& locale, bool fullWeekday) {
    QList<Piece> pieces = without(split(locale.dateFormat(QLocale::LongFormat)),
                                  [](const Piece& p) { return p.field == u'y'; });
    bool hasWeekday = false;
    for (Piece& p : pieces) {
        if (isWeekday(p)) {
            p.text = fullWeekday ? QStringLiteral("dddd") : QStringLiteral("ddd");
            hasWeekday = true;
        } else if (p.field == u'M' && p.text.size() >= 3) {
            p.text = QStringLiteral("MMM");
        }
    }
    QString format = join(pieces);
    if (!hasWeekday) format.prepend(fullWeekday ? QStringLiteral("dddd ") : QStringLiteral("ddd "));
    return locale.toString(date, format);
}

QString CalendarDateText::monthAndYear(const QDate& date, const QLocale& locale) {
    const QList<Piece> pieces = without(split(locale.dateFormat(QLocale::LongFormat)),
                                        [](const Piece& p) { return p.field == u'd'; });
    QString format = join(pieces);
    if (!format.contains(u'M') || !format.contains(u'y')) format = QStringLiteral("MMMM yyyy");
    return locale.toString(date, format);
}

QString CalendarDateText::abbreviatedWeekday(const QDate& date, const QLocale& locale) {
    return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

QString CalendarDateText::dayNumber(int day, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(day);
}

}  // namespace varomint
