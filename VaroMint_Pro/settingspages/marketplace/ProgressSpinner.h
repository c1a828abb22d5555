#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QWidget>

namespace varomint {

// A small circular progress indicator: an open ring in the secondary tint, turning once every
// 0.9 s while shown. [main]
class ProgressSpinner : public QWidget {
    Q_OBJECT

public:
    explicit ProgressSpinner(int side = 16, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {side_, side_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void turn();

    int side_;
    corvalle::SettingsMotion spin_;
};

}  // namespace varomint
