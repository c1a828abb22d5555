#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/controls/ControlPanelDrawerPresenter.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"
#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"

#include <QMap>

#include <optional>

namespace varomint {

// The dock control that shows which profile its display uses: a paged tile over the enabled
// profiles, whose paging settles on one for this display alone; a click opens or closes the
// control-panel drawer anchored at the button, and a dot marks an available update. [main]
class DockProfileButton : public PagedDockControl {
    Q_OBJECT

public:
    static constexpr double kUpdateDotMargin = 2;
    static constexpr double kUpdateDotSide = 8;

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
        QPointer<DockUpdateStatus> updateStatus;  // makes the update dot
        // The tile's look, from the settings.
        bool dockControlsCardBackground = true;
        double cardBackgroundOpacity = 1;
        bool profileButtonIconStyling = false;
        PagedDockControl::Fields::ApplicationIconLook applicationIcon;
        QMap<QString, double> customIconScales;
        int cycleGeneration = 0;  // the keyboard's profile cycle counter when the button is built
        // Where the page indicator fits inside the dock background's rounded ends.
        double dockBackgroundRadius = 0;
        bool sizeBarsInsideDockContainer = false;
        QPointer<DockFrameStore> dockFrameStore;
    };

    // Without a drawer the click does nothing and the tile pages in place.
    DockProfileButton(Fields fields, DockProfileSelection selection, std::optional<ControlPanelDrawerPresenter> drawer,
                      Display display = {}, QWidget* parent = nullptr);
    ~DockProfileButton() override;

    const Fields& buttonFields() const { return fields_; }
    DockProfileSelection& selection() { return selection_; }
    bool isPanelOpen() const { return isPanelOpen_; }
    // The first enabled profile with the active id; 0 when none has it.
    qsizetype activeIndex() const;
    // The update dot's rectangle: the tile's top trailing corner, 2 points in.
    QRectF updateDotRect() const;

    void togglePanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void openPanel();
    void setPanelOpen(bool open);

    Fields fields_;
    DockProfileSelection selection_;
    std::optional<ControlPanelDrawerPresenter> drawer_;
    bool isPanelOpen_ = false;
    void placeUpdateDot();

    QWidget* updateDot_ = nullptr;  // child, over the tile and its application icon
};

}  // namespace varomint
