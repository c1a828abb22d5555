#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include <QAbstractButton>
#include <QPainterPath>

#include <functional>

namespace varomint {

// One widget type that can be added to a stack: its symbol and name on a card that lights up
// under the pointer and runs `action` when clicked. [main]
class WidgetPickerCard : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kRestingFill = 0.04;
    static constexpr double kHoveredFill = 0.08;
    static constexpr double kRestingBorder = 0.08;
    static constexpr double kHoveredBorder = 0.15;

    WidgetPickerCard(WidgetDefinition definition, std::function<void()> action, QWidget* parent = nullptr);

    const WidgetDefinition& definition() const { return definition_; }
    bool isHovered() const { return hovered_; }
    // 0 at rest, 1 hovered; between while the hover animates.
    double hoverProgress() const { return progress_; }
    double fillOpacity() const;
    double borderOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void setHovered(bool hovered);
    QPainterPath cardShape() const;

    WidgetDefinition definition_;
    std::function<void()> action_;
    bool hovered_ = false;
    double progress_ = 0;
    Animation animation_;
};

}  // namespace varomint
