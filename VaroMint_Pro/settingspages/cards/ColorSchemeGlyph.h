#pragma once

#include "VaroMint_Pro/settingsvalues/AppColorSchemeOverride.h"

#include <QWidget>

namespace varomint {

// A swatch of one colour scheme: white, near black, or both split along the diagonal. [main]
class ColorSchemeGlyph : public QWidget {
    Q_OBJECT

public:
    explicit ColorSchemeGlyph(AppColorSchemeOverride scheme, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppColorSchemeOverride scheme_;
};

}  // namespace varomint
