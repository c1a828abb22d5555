#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsMotion.h"

#include <QString>

#include <functional>

namespace corvalle {

// One cell of the symbol picker's grid: the glyph in a 40-point square, tinted while selected,
// lighter under the pointer, named in its tooltip; both changes spring. [main]
class SymbolCell : public SettingsPlainButton {
    Q_OBJECT

public:
    SymbolCell(const QString& symbol, std::function<void(bool)> onHover, std::function<void()> onTap,
               QWidget* parent = nullptr);

    QString symbol() const { return symbol_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // 0 unselected, 1 selected, springing between the two.
    double selectionAmount() const { return selection_.value(); }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintButton(QPainter& painter) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString symbol_;
    std::function<void(bool)> onHover_;
    bool selected_ = false;
    SettingsMotion selection_;
};

}  // namespace corvalle
