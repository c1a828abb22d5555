#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/shell/SettingsTabBarItem.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvalle {

// The capsule bar of sub-tabs inside a settings page: the selected button sits on a raised
// capsule that slides to the new one; a hovered button is tinted. [main]
class SettingsTabBar : public QWidget {
    Q_OBJECT

public:
    SettingsTabBar(QList<SettingsTabBarItem> items, std::function<int()> selection, std::function<void(int)> select,
                   QWidget* parent = nullptr);

    // Moves the capsule to the selection shown now.
    void selectionChanged();
    // A button's rectangle; empty for no such item.
    QRect buttonRect(int id) const;
    // The raised capsule where it is drawn now, sliding or at rest.
    QRectF shownCapsule() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QRect> buttonRects() const;
    std::optional<int> itemAt(QPoint point) const;

    QList<SettingsTabBarItem> items_;
    std::function<int()> selection_;
    std::function<void(int)> select_;
    std::optional<int> hovered_;
    // The capsule slides from `from_` to `capsule_` as the slide goes from 0 to 1.
    SettingsMotion slide_{1};
    QRectF from_;
    QRectF capsule_;
};

}  // namespace corvalle
