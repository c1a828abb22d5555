#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// More than the program's text styles and weights together.
constexpr qsizetype kMeasuredFontsKept = 64;

}  // namespace

double systemFontSize(SystemTextStyle style) {
    switch (style) {
    case SystemTextStyle::largeTitle: return 26;
    case SystemTextStyle::title1: return 22;
    case SystemTextStyle::title2: return 17;
    case SystemTextStyle::title3: return 15;
    case SystemTextStyle::headline: return 13;
    case SystemTextStyle::subheadline: return 11;
    case SystemTextStyle::body: return 13;
    case SystemTextStyle::callout: return 12;
    case SystemTextStyle::footnote: return 10;
    case SystemTextStyle::caption1: return 10;
    case SystemTextStyle::caption2: return 10;
    }
    return 13;
}

QFont systemFontOfSize(double pointSize, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(pointSize))));
    font.setWeight(weight);
    return font;
}

QFont systemFont(SystemTextStyle style, std::optional<QFont::Weight> weight) {
    return systemFontOfSize(systemFontSize(style),
                            weight.value_or(style == SystemTextStyle::headline ? QFont::Bold : QFont::Normal));
}

FontLineMetrics fontLineMetrics(const QFont& font) {
    // Measuring looks up the font's engine, which costs far more than this look-up, and a panel
    // of hundreds of cards measures the same few fonts for every card. Fonts compare by what they
    // resolve to, so a changed application font is measured afresh.
    thread_local QHash<QFont, FontLineMetrics> measured;
    if (const auto found = measured.constFind(font); found != measured.constEnd()) return *found;
    const QFontMetricsF metrics(font);
    const FontLineMetrics result{.ascender = metrics.ascent(), .descender = -metrics.descent(), .leading = metrics.leading()};
    if (measured.size() >= kMeasuredFontsKept) measured.clear();
    measured.insert(font, result);
    return result;
}

}  // namespace varomint
