#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QWidget>

namespace varomint {

// The browser's small progress indicator: an open ring in the secondary colour turning once a
// second while it is shown. [main]
class MenuBrowserLoadingIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 16;

    explicit MenuBrowserLoadingIndicator(QWidget* parent = nullptr);

    bool isTurning() const { return turn_.isRunning(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void turn();

    double angle_ = 0;
    Animation turn_;
};

}  // namespace varomint
