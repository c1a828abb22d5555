#pragma once

#include "VaroMint_Pro/settings/PanelSpacingMetrics.h"
#include "VaroMint_Pro/settings/PanelTextStyle.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// The content of a compact preview row, drawn as the panels' action rows are: an optional icon
// and the title with an optional subtitle (one line each, truncated at the tail) leading-aligned,
// the trailing content (the row's buttons) over the trailing edge, on the selection highlight
// when selected and a soft card while hovered. A click runs the action; the row shrinks to 0.98
// while pressed. [main]
class CompactPreviewRowContent : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString title;
        std::optional<QString> subtitle{};
        std::function<void()> action{};
        QFont titleFont{};
        QFont subtitleFont{};
        double iconSize = 22;
        double verticalPadding = 8;
        PanelTextStyle panelTextStyle{};
        PanelSpacingMetrics spacingMetrics{};
        // None draws no icon and leaves no gap; the row keeps the icon's height.
        std::optional<QImage> icon{};
        bool highlighted = false;
        double cornerRadius = 12;
    };

    static constexpr double kSpacing = 8;
    static constexpr double kTitleSubtitleSpacing = 1;
    static constexpr double kPressedScale = 0.98;

    // `trailing` (may be null) becomes the row's child.
    CompactPreviewRowContent(Options options, QWidget* trailing, QWidget* parent = nullptr);

    const Options& options() const { return options_; }
    QWidget* trailing() const { return trailing_; }
    double horizontalPadding() const { return options_.spacingMetrics.spacing + 2; }
    bool hasSubtitle() const { return options_.subtitle && !options_.subtitle->isEmpty(); }
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }
    // Where the texts go, for the current size.
    QRectF textRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double textHeight() const;
    void placeTrailing();

    Options options_;
    QWidget* trailing_ = nullptr;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace varomint
