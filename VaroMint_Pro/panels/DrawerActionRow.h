#pragma once

#include "VaroMint_Pro/settings/PanelSpacingMetrics.h"
#include "VaroMint_Pro/settings/PanelTextStyle.h"
#include "VaroMint_Pro/panels/IconContent.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// The list row of the application's panels: an icon, a medium-weight title with an optional
// subtitle below it, each on one line and truncated at the tail, and an accessory at the
// trailing end, on a rounded card while the pointer is over it or the button is held on it. A
// click runs the action. Main thread.
class DrawerActionRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString title;
        // Empty counts as none.
        std::optional<QString> subtitle{};
        bool isDestructive = false;
        std::function<void()> action{};
        std::optional<QFont> titleFont{};
        std::optional<QFont> subtitleFont{};
        double iconSize = 22;
        std::optional<double> verticalPadding{};
        // The trailing content keeps its place but shows only while the pointer is over the row.
        bool revealsTrailingOnHover = false;
        PanelTextStyle panelTextStyle{};
        PanelSpacingMetrics spacingMetrics{};
        IconContent iconContent{};
        // Off for rows that can be dragged: a press there may become a drag, not a click.
        bool showsPressedEffect = true;
    };

    static constexpr double kSpacing = 8;
    static constexpr double kMinimumTrailingGap = 6;
    static constexpr double kTitleSubtitleSpacing = 1;
    // A press that moves further than this is no longer a press.
    static constexpr double kPressSlop = 10;

    // `trailing` (may be null) becomes the row's child.
    DrawerActionRow(Options options, std::unique_ptr<QWidget> trailing = nullptr, QWidget* parent = nullptr);

    // The text style and spacing of the settings "panelTextScale", "panelTextColor" and
    // "panelSpacing", read now.
    static PanelTextStyle currentTextStyle();
    static PanelSpacingMetrics currentSpacingMetrics();

    const Options& options() const { return options_; }
    QWidget* trailing() const { return trailing_; }
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    QFont resolvedTitleFont() const;
    QFont resolvedSubtitleFont() const;
    QColor foregroundColor() const;
    // The larger of "panelCornerRadius" minus 10 and 6.
    static double cardCornerRadius(double panelCornerRadius);
    double horizontalPadding() const { return options_.spacingMetrics.spacing + 2; }
    double verticalPadding() const { return options_.verticalPadding.value_or(options_.spacingMetrics.spacing); }
    bool hasSubtitle() const { return options_.subtitle && !options_.subtitle->isEmpty(); }
    // Where the title starts and the text column's width, for the current size.
    QRectF textRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double iconWidth() const;
    double contentHeight() const;
    void placeTrailing();

    Options options_;
    QWidget* trailing_ = nullptr;
    bool hovered_ = false;
    bool pressed_ = false;
    QPointF pressOrigin_;
};

}  // namespace varomint
