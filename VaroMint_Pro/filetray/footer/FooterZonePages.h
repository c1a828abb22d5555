#pragma once

#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"

#include <QWidget>

#include <functional>

namespace varomint {

class DockHoverStatusState;

// Builds the footer zone's page views. The open applications page gets the zone's inputs, the
// hover status its section shows and its resolved page symbol; the file tray page also the length left for it along
// the dock, and is given new inputs in place (it rebuilds only what changed). Either may be
// absent: the zone then shows an empty page.
struct FooterZonePages {
    std::function<QWidget*(const FooterZoneInputs& inputs, DockHoverStatusState& hoverState, const QString& pageSymbol,
                           QWidget* parent)>
        runningApps;
    std::function<QWidget*(const FooterZoneInputs& inputs, double referenceLength, QWidget* parent)> fileTray;
    std::function<void(QWidget* page, const FooterZoneInputs& inputs, double referenceLength)> updateFileTray;
    // New inputs for a shown open applications page.
    std::function<void(QWidget* page, const FooterZoneInputs& inputs, DockHoverStatusState& hoverState,
                       const QString& pageSymbol)>
        updateRunningApps;
};

}  // namespace varomint
