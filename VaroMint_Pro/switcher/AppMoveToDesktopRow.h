#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class ChildPanelChevron;
class DrawerActionRow;
class PanelCoordinator;

// The "Move Windows to Desktop" row of an application's actions panel: with two desktops or
// more, a row whose chevron turns down while its child panel of desktops is open; a tap opens
// or closes that child panel. With fewer desktops it shows nothing.
class AppMoveToDesktopRow : public QWidget {
    Q_OBJECT

public:
    // `library` holds the application's windows; it and `coordinator` outlive the row.
    AppMoveToDesktopRow(platform::RunningApplicationRef runningApp, int childPanelDepth, std::function<void()> onDismiss,
                        QList<DesktopSpace> desktops, PanelCoordinator& coordinator, quellarix::Quellarix& library,
                        QWidget* parent = nullptr);
    ~AppMoveToDesktopRow() override;

    const QList<DesktopSpace>& desktops() const { return desktops_; }
    DrawerActionRow* row() const { return row_; }
    // The row's last known frame in its window (origin at the top left); zero until laid out.
    QRectF rowFrame() const { return rowFrame_; }
    // The chevron's turn in degrees: 90 while the child panel is open.
    double chevronAngle() const;

    // Closes the child panels from the row's depth while its own desktops' panel shows; else
    // opens that panel there, in place of any other child panel at that depth.
    void toggleDesktopChildPanel();
    bool isShowingOwnChildPanel() const;
    // The vertical middle of the row in screen coordinates, or none before the row was laid out.
    std::optional<double> childPanelAnchor() const;

    QSize sizeHint() const override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reportFrame();

    platform::RunningApplicationRef runningApp_;
    int childPanelDepth_;
    std::function<void()> onDismiss_;
    QList<DesktopSpace> desktops_;
    PanelCoordinator& coordinator_;
    quellarix::Quellarix& library_;
    QRectF rowFrame_;
    DrawerActionRow* row_ = nullptr;
    ChildPanelChevron* chevron_ = nullptr;
    // The desktops' child panel this row opened, while it is there.
    QPointer<QWidget> shownPanel_;
};

}  // namespace varomint
