#pragma once

#include <QWidget>

namespace corvalle {

// The new-setting dot: a red circle 6 points across in its parent's top-trailing corner,
// following the parent's size. [main]
class SettingsNewBadgeDot : public QWidget {
    Q_OBJECT

public:
    explicit SettingsNewBadgeDot(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
};

}  // namespace corvalle
