#pragma once

#include "VaroMint_Pro/settings/AppColorSchemeOverride.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class ColorSchemeGlyph : public QWidget {
    Q_OBJECT

public:
    explicit ColorSchemeGlyph(AppColorSchemeOverride scheme, QWidget* parent = nullptr);
};

}  // namespace varomint
