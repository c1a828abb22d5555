#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace varomint {

// The look around the search field: a magnifying glass, then the field, on a rounded plate of
// the regular material, 40 points high.
class WindowSwitcherSearchFieldChrome : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;
    static constexpr int kHorizontalPadding = 12;
    static constexpr int kSpacing = 8;
    static constexpr double kCornerRadius = 12;

    // Takes `textField` as its child; the field stays the same object.
    explicit WindowSwitcherSearchFieldChrome(QLineEdit* textField, QWidget* parent = nullptr);

    QLineEdit* textField() const { return textField_; }
    void setColorScheme(ColorScheme scheme);
    ColorScheme colorScheme() const { return scheme_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* textField_;
    QLabel* glass_;
    ColorScheme scheme_ = ColorScheme::dark;
};

}  // namespace varomint
