#pragma once

#include "VaroMint_Pro/systemwidgets/controls/ActionIconFrame.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/background/DockCardState.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace varomint {

class PressableButtonStyle;

// The square icon button of the control panel drawer's action strip: one symbol on an optional
// rounded card, with hover and press feedback, a count that takes the symbol's place while the
// pointer rests on it, and an optional pin badge in the bottom-trailing corner. It keeps only its
// hover state; everything it does goes back to its owner's callbacks. Whether it draws the card
// follows "showActionButtonBackgrounds". [main]
class ActionIconButton : public QWidget {
    Q_OBJECT

public:
    static constexpr double kPressScale = 0.92;
    static constexpr double kPinBadgeOffset = 3;  // points beyond the bottom-trailing corner

    struct Options {
        QString icon;  // symbol name; empty draws "questionmark"
        // Edge of the square; without it the button fills the offered width, 36 points high.
        std::optional<double> size;
        std::optional<double> cornerRadiusOverride;
        // Shown in place of the symbol while hovered.
        std::optional<int> infoCount;
        // Without an action the button takes no clicks and only tracks the pointer.
        std::function<void()> action;
        bool isPinned = false;
        // With it the pin badge is shown, and a click on the badge runs only this.
        std::function<void()> onTogglePin;
        std::optional<QColor> tint;
        double iconScale = 1;
    };

    explicit ActionIconButton(Options options, QWidget* parent = nullptr);
    ~ActionIconButton() override;

    const Options& options() const { return options_; }
    void setInfoCount(std::optional<int> count);
    // The help text the owner gives the whole button (the pin badge keeps its own).
    void setTooltip(const QString& text);

    bool isHovered() const { return hovered_; }
    bool showBackgrounds() const { return showBackgrounds_; }
    // Hovered with a count: the count shows, the symbol does not.
    bool showsCount() const { return hovered_ && options_.infoCount.has_value(); }
    QString glyphName() const { return glyphName(options_.icon); }
    QColor glyphColor() const;
    double cardCornerRadius() const { return cardCornerRadius(options_.size, options_.cornerRadiusOverride); }
    // `focused` and hovered while hovered with an action or a count, else `idle` at rest.
    DockCardState cardState() const;
    bool cardIsHovered() const;
    // The clickable surface; null without an action.
    QAbstractButton* button() const;
    // The pin badge; null without `onTogglePin`.
    QAbstractButton* pinToggle() const;
    QString pinBadgeSymbol() const;
    QString pinTooltip() const;

    // The rules the button draws by, for any inputs.
    static QString glyphName(const QString& icon);
    // `override`, else max(size x 0.18, 4) with a size, else 12.
    static double cardCornerRadius(std::optional<double> size, std::optional<double> cornerRadiusOverride);
    // size / 18 below 18 points, else 1.
    static double contentScale(std::optional<double> size);
    // Accent while hovered with an action and no card; else the tint; else primary when pinned,
    // secondary when not.
    static QColor glyphColor(bool showBackgrounds, bool hovered, bool hasAction, const std::optional<QColor>& tint,
                             bool isPinned, const QColor& accent, const QColor& primary, const QColor& secondary);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Surface;
    class PinToggle;

    void setHovered(bool hovered);
    void setShowBackgrounds(bool shown);
    // The frame inside the widget, which leaves room for the badge's overhang when it has one.
    QRectF frameRect() const;
    void paintContent(QPainter& painter) const;

    Options options_;
    bool hovered_ = false;
    bool showBackgrounds_ = true;
    AnimatedValue countFade_;  // 0 symbol, 1 count
    AnimatedValue cardHover_;
    QPointer<Surface> surface_;
    QPointer<PinToggle> pin_;
    PressableButtonStyle* style_ = nullptr;  // the surface's child
};

}  // namespace varomint
