#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QAbstractButton>

#include <functional>

namespace varomint {

// The round pin toggle of a command row: "pin.fill" in the accent colour while pinned, else
// "pin", which brightens over a faint circle while the pointer is over it. [main]
class CommandPinButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = 20;
    // The hover follows the pointer on its own spring, whatever the global animation speed.
    static constexpr double kHoverResponse = 0.15;
    static constexpr double kHoverDamping = 0.85;

    CommandPinButton(bool isPinned, std::function<void()> onToggle, QWidget* parent = nullptr);

    bool isPinned() const { return isPinned_; }
    // The builder's redraw after a pin change.
    void setPinned(bool pinned);
    bool isHovered() const { return isHovered_; }
    // 0 resting, 1 hovered; the circle's share.
    double hoverProgress() const { return hoverProgress_; }

    QString symbolName() const;
    QColor symbolColor() const;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void updateToolTip();

    bool isPinned_;
    bool isHovered_ = false;
    double hoverProgress_ = 0;
    Animation hoverAnimation_;
};

}  // namespace varomint
