#pragma once

#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/systemwidgets/drawer/DockProfilesSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerAudioSection.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"
#include "support/PointerEvents.h"

#include <QCoreApplication>
#include <QList>

// The running dock's control panel drawer, opened as a user opens it: a click on the profile
// button. `Desk` is the program fixture the test's desktop comes from.
template <class Desk>
class ControlPanelDrawerProgram : public Desk {
protected:
    using Desk::Desk;

    // A left click in the middle of `widget`, laid out as shown.
    void click(QWidget& widget) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::click(widget, at);
        this->settle();
    }
    // The drawer the shared panel shows, if any.
    varomint::ControlPanelDrawer* shownDrawer() {
        if (!this->panels().currentlyDisplayedID()) return nullptr;
        QWidget& window = this->panels().window();
        for (varomint::ControlPanelDrawer* d : window.findChildren<varomint::ControlPanelDrawer*>())
            if (d->isVisibleTo(&window)) return d;
        return nullptr;
    }
    // The main display's profile button clicked; the drawer shown after it (none when the click
    // closed it).
    varomint::ControlPanelDrawer* openFromProfileButton() {
        varomint::DockContainerView* dock = this->container(this->mainKey());
        EXPECT_TRUE(dock);
        auto* button = dock ? dock->findChild<varomint::DockProfileButton*>() : nullptr;
        EXPECT_TRUE(button);
        if (!button) return nullptr;
        click(*button);
        return shownDrawer();
    }
    // The kinds of the drawer's shown sections, top to bottom.
    static QList<varomint::ControlPanelSection::Kind> kindsOf(const varomint::ControlPanelDrawer& d) {
        using Kind = varomint::ControlPanelSection::Kind;
        QList<Kind> kinds;
        for (const QWidget* view : d.sectionViews()) {
            if (qobject_cast<const varomint::DrawerAppsSection*>(view)) kinds << Kind::apps;
            else if (qobject_cast<const varomint::DockProfilesSection*>(view)) kinds << Kind::profiles;
            else if (qobject_cast<const varomint::DrawerPowerRow*>(view)) kinds << Kind::power;
            else if (qobject_cast<const varomint::DrawerAudioSection*>(view)) kinds << Kind::system;
        }
        return kinds;
    }
};
