#pragma once

#include <QFont>

namespace corvalle {

// The text styles the settings library names, derived from the widget's body font so that they
// keep their proportions at any system font size.
enum class SettingsFont { body, headline, subheadline, callout, footnote, caption, caption2, title3, button };

QFont settingsFont(SettingsFont style, const QFont& body);

}  // namespace corvalle
