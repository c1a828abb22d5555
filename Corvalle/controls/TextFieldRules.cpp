#include "Corvalle/controls/TextFieldRules.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QTextBoundaryFinder>

namespace corvalle {

namespace {

// The position after the first `limit` grapheme clusters, or -1 when the text has no more.
qsizetype clusterBoundary(const QString& text, qsizetype limit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype clusters = 0;
    while (finder.toNextBoundary() >= 0) {
        if (++clusters == limit) return finder.position() < text.size() ? finder.position() : -1;
    }
    return -1;
}

}  // namespace

qsizetype perceivedCharacterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype clusters = 0;
    while (finder.toNextBoundary() >= 0) ++clusters;
    return clusters;
}

QString limitedText(const QString& text, std::optional<qsizetype> limit) {
    if (!limit) return text;
    if (*limit <= 0) return {};
    const qsizetype cut = clusterBoundary(text, *limit);
    return cut < 0 ? text : text.left(cut);
}

QString characterCounterText(qsizetype count, qsizetype limit) {
    QString format = platform::Platform::current().localizer().localized(QStringLiteral("%lld/%lld"));
    for (const qsizetype n : {count, limit}) {
        const qsizetype at = format.indexOf(QStringLiteral("%lld"));
        if (at < 0) break;
        format.replace(at, 4, QString::number(n));
    }
    return format;
}

}  // namespace corvalle
