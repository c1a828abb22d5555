#pragma once

#include "Corvalle/controls/SettingsScrollView.h"

namespace corvalle {

// The simpler sibling: no fades, hidden indicators, the same gutter.
class SettingsPlainScrollView : public SettingsScrollView {
    Q_OBJECT

public:
    SettingsPlainScrollView(double spacing, double padding, QColor backgroundColor, double cornerRadius,
                            QWidget* parent = nullptr);
};

}  // namespace corvalle
