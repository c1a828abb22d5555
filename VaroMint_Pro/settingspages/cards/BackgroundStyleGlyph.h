#pragma once

#include "VaroMint_Pro/settings/DockBackgroundStyle.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class BackgroundStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundStyleGlyph(DockBackgroundStyle style, QWidget* parent = nullptr);
};

}  // namespace varomint
