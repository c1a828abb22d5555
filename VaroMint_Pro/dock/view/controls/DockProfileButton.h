#pragma once

#include "VaroMint_Pro/dock/model/DockPosition.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"
#include "VaroMint_Pro/previews/ProfileButtonMode.h"

#include <QRectF>
#include <QWidget>

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockIconHoverState;
class DockScrollRouter;
class PagedScrollOverlay;

// The dock control that shows which profile its display uses: scrolling pages through the
// enabled profiles and settles on one for this display alone; a click opens or closes the
// control-panel drawer anchored at the button. [main]
class DockProfileButton : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        QString iconId;
        QString activeProfileId;  // the profile the display showed when the row was built
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        double cardRadius = 0;
        bool compactProfileButton = true;
        ProfileButtonMode profileButtonMode = ProfileButtonMode::panel;
        bool showProfileButtonIndicator = false;
        bool updateAvailable = false;
    };
    // The shared panel as the button uses it.
    struct Panel {
        std::function<std::optional<QString>()> displayedId;
        // The button's frame on screen; none before it was registered.
        std::function<std::optional<QRectF>()> anchorFrame;
        std::function<bool()> hasPanelScreen;
        // Shows the drawer; `onDismiss` runs whenever the panel goes away.
        std::function<void(const QRectF& anchor, std::function<void()> onDismiss)> showDrawer;
        std::function<void()> hide;
    };

    DockProfileButton(Fields fields, DockProfileSelection selection, Panel panel, QWidget* parent = nullptr);
    ~DockProfileButton() override;

    // The dock window's router: while the pointer is on the button, the dock's scroll input
    // pages its profiles. Without one the button takes the wheel events it gets itself.
    void setScrollRouter(DockScrollRouter* router);
    const PagedScrollOverlay& pager() const { return *pager_; }

    const Fields& fields() const { return fields_; }
    DockProfileSelection& selection() { return selection_; }
    bool isPanelOpen() const { return isPanelOpen_; }
    DockIconHoverState& hoverState() const { return *hoverState_; }
    // The first enabled profile with the active id; 0 when none has it.
    qsizetype activeIndex() const;
    bool showsIndicator() const;

    void togglePanel();
    // Pages `steps` profiles on from the one the display shows, wrapping around, and settles.
    void page(int steps);

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void openPanel();

    Fields fields_;
    DockProfileSelection selection_;
    Panel panel_;
    DockIconHoverState* hoverState_;  // child
    bool isPanelOpen_ = false;
    double wheelAccumulated_ = 0;
    QPointer<DockScrollRouter> scrollRouter_;
    std::unique_ptr<PagedScrollOverlay> pager_;
};

}  // namespace varomint
