#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>

#include <optional>

namespace varomint {

class NamePill;
class PressableButtonStyle;

// The corner radius of a capsule button's tile and hit area: the panel radius less 4, at
// least 8 points.
double capsuleCornerRadius(double panelCornerRadius);

// A symbol on a rounded drawer tile that lifts a name pill with its tooltip above itself while
// the pointer rests on it, and shrinks to 95 % while pressed; only its rounded tile takes clicks.
// Hover, press and the pill's coming and going are sprung. [main]
class CapsuleButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 36;
    static constexpr int kPillLift = 34;
    static constexpr double kPillTextSize = 11;
    static constexpr double kPressScale = 0.95;
    // The pill grows from this scale as it fades in.
    static constexpr double kPillEntryScale = 0.95;
    static constexpr SpringCurve kPressSpring{0.15, 0.6};
    static constexpr SpringCurve kHoverSpring{0.2, 0.7};
    static constexpr SpringCurve kPillSpring{0.12, 0.85};

    CapsuleButton(QString systemName, QString tooltip, QWidget* parent = nullptr);
    ~CapsuleButton() override;

    const QString& systemName() const { return systemName_; }
    bool isHovered() const { return hovered_; }
    // How far the tile and symbol have gone toward their hovered look, 0 to 1.
    double hoverProgress() const;
    // The scale the tile is drawn at about its centre.
    double tileScale() const;
    double cornerRadius() const;
    // The pill while hovered or fading out; it lets clicks through.
    NamePill* namePill() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void setHovered(bool hovered);
    void showPill();
    void placePill();
    void presentPill(double progress);

    QString systemName_;
    QString tooltip_;
    bool hovered_ = false;
    PressableButtonStyle* style_;  // child
    double pill_ = 0;  // the pill's entry, 0 to 1
    Animation pillAnimation_;
    QPointer<NamePill> namePill_;
};

// A small red capsule with a short label, else a symbol, for destructive actions. [main]
class DangerCapsuleButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kHoverSeconds = 0.15;

    DangerCapsuleButton(std::optional<QString> label, std::optional<QIcon> symbol, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    // How far the colours have gone toward their hovered look (ease-out, 0.15 s), 0 to 1.
    double hoverProgress() const { return hover_; }
    bool showsLabel() const { return label_.has_value(); }
    bool showsSymbol() const { return !label_ && symbol_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize contentSize() const;
    void setHovered(bool hovered);

    std::optional<QString> label_;
    std::optional<QIcon> symbol_;
    bool hovered_ = false;
    double hover_ = 0;
    Animation hoverAnimation_;
};

}  // namespace varomint
