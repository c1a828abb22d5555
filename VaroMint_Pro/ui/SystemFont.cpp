#include "VaroMint_Pro/ui/SystemFont.h"

#include <QGuiApplication>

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

QFont systemFont(SystemTextStyle style, std::optional<QFont::Weight> weight) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(systemFontSize(style)));
    font.setWeight(weight.value_or(style == SystemTextStyle::headline ? QFont::Bold : QFont::Normal));
    return font;
}

}  // namespace varomint
