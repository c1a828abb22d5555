#pragma once

#include <QAbstractButton>
#include <QPointer>

#include <optional>

class QLabel;

namespace varomint {

// The corner radius of a capsule button's tile and hit area: the panel radius less 4, at
// least 8 points.
double capsuleCornerRadius(double panelCornerRadius);

// A symbol on a rounded drawer tile that lifts a name pill with its tooltip above itself while
// the pointer rests on it, and shrinks to 95 % while pressed. [main]
class CapsuleButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 36;
    static constexpr int kPillLift = 34;
    static constexpr double kPressScale = 0.95;

    CapsuleButton(QIcon symbol, QString tooltip, QWidget* parent = nullptr);
    ~CapsuleButton() override;

    bool isHovered() const { return hovered_; }
    // The pill while hovered; it lets clicks through.
    QWidget* namePill() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);

    QString tooltip_;
    bool hovered_ = false;
    QPointer<QLabel> pill_;
};

// A small red capsule with a short label, else a symbol, for destructive actions. [main]
class DangerCapsuleButton : public QAbstractButton {
    Q_OBJECT

public:
    DangerCapsuleButton(std::optional<QString> label, std::optional<QIcon> symbol, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    bool showsLabel() const { return label_.has_value(); }
    bool showsSymbol() const { return !label_ && symbol_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize contentSize() const;

    std::optional<QString> label_;
    std::optional<QIcon> symbol_;
    bool hovered_ = false;
};

}  // namespace varomint
