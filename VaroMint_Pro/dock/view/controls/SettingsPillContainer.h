#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace varomint {

class DockExpansionController;
class DockIconHoverState;

// The settings control as a pill: as long as `pillLength` along the row, the dock's whole
// thickness across it with the chin band toward the edge (dropped while super-expanded), a card
// behind it only in the super-expanded tier. Hover over the pill, chin included, lights the
// shared hover state; releasing a press, wherever the pointer is then, opens the settings.
// [main]
class SettingsPillContainer : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        DockPosition dockPosition = DockPosition::bottom;
        double pillLength = 48;
        QPointer<DockExpansionController> expansionController;
        QPointer<DockIconHoverState> hoverState;
        bool showsBackground = false;
        double chin = 0;
        std::function<void()> openSettingsWindow;
    };

    // The content's place in a pill of `size`: `pillLength` along the row, centred, the rest
    // of the thickness less the chin band on the edge side.
    static QRectF contentRect(const QSizeF& size, DockPosition position, double pillLength, double chinPadding);

    // Takes `content` as its child.
    SettingsPillContainer(Fields fields, QWidget* content, QWidget* parent = nullptr);

    bool isPressed() const { return isPressed_; }
    bool showsCard() const;
    double chinPadding() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isSuperExpanded() const;
    void setPressed(bool pressed);
    void placeContent();

    Fields fields_;
    QPointer<QWidget> content_;
    bool isPressed_ = false;
};

}  // namespace varomint
