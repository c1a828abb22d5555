#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class ActionButtonActionRunner;
class ActionIconButton;
class DockExpansionController;
class DockItemPanelScrollView;
class FileTrayState;

// The drawer's column of quick action buttons on its own card: the buttons the user lists in
// the control panel, scrolling with faded ends when they do not fit, at first scrolled to the
// bottom. A file tray button counts the tray's files while hovered. The card shows, empty, when
// no button qualifies. [main]
class DrawerActionStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr double kButtonSize = 36;
    static constexpr double kButtonCornerRadius = 10;
    static constexpr double kButtonSpacing = 8;
    static constexpr double kVerticalPadding = 12;
    static constexpr double kHorizontalPadding = 10;
    static constexpr double kWidth = kButtonSize + 2 * kHorizontalPadding;

    struct Inputs {
        QList<ActionButtonItem> buttons;  // the configuration's control panel buttons
        double panelCornerRadius = 22;
        QPointer<DockExpansionController> expansionController;
        QPointer<FileTrayState> fileTrayState;
        std::function<void()> onDismiss;
        std::shared_ptr<const ActionButtonActionRunner> runner;
    };

    explicit DrawerActionStrip(Inputs inputs, QWidget* parent = nullptr);

    // The larger of "panelCornerRadius" minus 4 and 8.
    static double cardCornerRadius(double panelCornerRadius);

    double cornerRadius() const { return cardCornerRadius(inputs_.panelCornerRadius); }
    const QList<ActionIconButton*>& buttons() const { return buttons_; }
    DockItemPanelScrollView* scrollView() const { return scroll_; }
    // The buttons' own height, paddings included.
    double contentHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ActionIconButton* stripButton(const ActionButtonItem& item, QWidget* parent);
    void followFileTray();

    Inputs inputs_;
    QList<ActionIconButton*> buttons_;
    QList<ActionIconButton*> trayButtons_;
    DockItemPanelScrollView* scroll_ = nullptr;  // child
    QWidget* content_ = nullptr;                 // the scroll view's
    bool anchored_ = false;
};

}  // namespace varomint
