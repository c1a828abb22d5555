#pragma once

#include "VaroMint_Pro/dock/view/DockView.h"

namespace varomint {

// A row of plain tiles standing in for the dock view until the real one is wired in: it fits
// its icon size to the length it is given and reports its row like the real view.
class PlaceholderDockView : public DockView {
    Q_OBJECT

public:
    explicit PlaceholderDockView(int tileCount = 8, QWidget* parent = nullptr);

    void setInputs(const DockViewInputs& inputs) override;
    QSize sizeHint() const override;
    double iconSize() const { return iconSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reportRow();

    int tileCount_;
    DockViewInputs inputs_;
    double iconSize_ = 48;
};

}  // namespace varomint
