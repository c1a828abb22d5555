#pragma once

#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QAbstractButton>
#include <QString>

namespace varomint {

class MediaButtonStyle;

// The symbol button of the panels, the folder views and the now-playing card, in three sizes:
// a semibold symbol on a rounded square that lights up under the pointer, accent-coloured on a
// tinted square while active, shrinking while pressed. Disabled it is drawn at opacity 0.3 and
// takes no clicks. [main]
class WidgetIconButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Size { small, medium, large };

    static constexpr double kDisabledOpacity = 0.3;
    static constexpr double kCornerRadius = 10;
    static constexpr double kActiveOpacity = 0.15;
    static constexpr double kHoverOpacity = 0.1;

    WidgetIconButton(QString systemName, Size size, bool isActive, bool isDisabled, QWidget* parent = nullptr);

    // The side of the button's square (and of its hover square): 30, 40 or 44.
    static double side(Size size);
    // The text style its symbol is drawn in: subheadline, title3 or title2.
    static SystemTextStyle symbolStyle(Size size);
    // The side of the symbol's square, from its text style.
    static double symbolSize(Size size);

    const QString& systemName() const { return systemName_; }
    Size buttonSize() const { return size_; }
    bool isActive() const { return active_; }
    void setActive(bool active);
    void setSystemName(QString systemName);
    bool isHovered() const { return hovered_; }
    // The square's fill opacity now: 0.15 active, else else 0.1 under the pointer (on the hover
    // spring), else 0.
    double backgroundOpacity() const;
    const MediaButtonStyle& style() const { return *style_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString systemName_;
    Size size_;
    bool active_;
    bool hovered_ = false;
    MediaButtonStyle* style_;
};

}  // namespace varomint
