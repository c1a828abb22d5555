#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonAction.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QAbstractButton>
#include <QColor>

namespace varomint {

// One choice of the slot editor's option grid: a symbol over a title on a rounded ground, washed
// and outlined in the tint while it is the chosen kind of action. [main]
class ActionButtonOptionTile : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 50;
    static constexpr double kCornerRadius = 6;
    static constexpr double kSymbolSize = 14;
    static constexpr double kTitleSize = 9;
    // How a choice moves its wash and outline, at the global animation speed.
    static constexpr SpringCurve kSelectionSpring{0.15, 0.85};

    ActionButtonOptionTile(const QString& title, const QString& symbol, ActionButtonAction action,
                           QWidget* parent = nullptr);

    const ActionButtonAction& action() const { return action_; }
    // Chosen while the editor's action is of this tile's kind, whatever its payload.
    bool represents(const ActionButtonAction& selected) const;
    // `animated`: the wash and outline spring to the new state.
    void setSelected(bool selected, bool animated);
    bool isSelected() const { return selected_; }
    // 0 resting, 1 chosen; between while it springs.
    double selection() const { return selection_; }
    void setTint(const QColor& tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    ActionButtonAction action_;
    bool selected_ = false;
    double selection_ = 0;
    Animation selectionAnimation_;
    QColor tint_;
};

}  // namespace varomint
