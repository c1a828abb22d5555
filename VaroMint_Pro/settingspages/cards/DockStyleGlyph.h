#pragma once

#include "VaroMint_Pro/settings/DockStyle.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class DockStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit DockStyleGlyph(DockStyle style, QWidget* parent = nullptr);
};

}  // namespace varomint
