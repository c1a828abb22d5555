#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace varomint {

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
    const QFontMetricsF metrics(font);
    return FontLineMetrics{.ascender = metrics.ascent(), .descender = -metrics.descent(), .leading = metrics.leading()};
}

}  // namespace varomint
