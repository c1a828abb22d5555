#pragma once

#include "VaroMint_Pro/settings/DockStyle.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class MiniDock : public QWidget {
    Q_OBJECT

public:
    explicit MiniDock(DockStyle style, double iconScale, int iconCount, bool showProfileButton, bool highlightProfileButton, QWidget* parent = nullptr);
};

}  // namespace varomint
