#include "Corvalle/controls/SettingsFont.h"

#include <algorithm>

namespace corvalle {

namespace {

// Sizes relative to the 13-point body text of the platform the styles come from.
double relativeSize(SettingsFont style) {
    switch (style) {
    case SettingsFont::body:
    case SettingsFont::headline: return 13;
    case SettingsFont::subheadline:
    case SettingsFont::footnote: return 11;
    case SettingsFont::callout:
    case SettingsFont::button: return 12;
    case SettingsFont::caption: return 10;
    case SettingsFont::caption2: return 9.5;
    case SettingsFont::title3: return 15;
    }
    return 13;
}

}  // namespace

QFont settingsFont(SettingsFont style, const QFont& body) {
    QFont font = body;
    const double base = body.pointSizeF() > 0 ? body.pointSizeF() : 10;
    font.setPointSizeF(std::max(base * relativeSize(style) / 13, 6.0));
    if (style == SettingsFont::headline || style == SettingsFont::button) font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace corvalle
