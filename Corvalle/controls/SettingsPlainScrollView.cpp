#include "Corvalle/controls/SettingsPlainScrollView.h"

namespace corvalle {

SettingsPlainScrollView::SettingsPlainScrollView(double spacing, double padding, QColor backgroundColor,
                                                 double cornerRadius, QWidget* parent)
    : SettingsScrollView({.fadeLength = 0,
                          .spacing = spacing,
                          .padding = padding,
                          .backgroundColor = backgroundColor,
                          .cornerRadius = cornerRadius,
                          .highlighted = false,
                          .scrollable = true,
                          .showsIndicators = false},
                         parent) {}

}  // namespace corvalle
