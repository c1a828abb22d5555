#pragma once

#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"

#include <QWidget>

#include <functional>

namespace varomint {

// Builds the footer zone's page views. The open applications page gets the zone's inputs; the
// file tray page also the length left for it along the dock. Either may be absent: the zone
// then shows an empty page.
struct FooterZonePages {
    std::function<QWidget*(const FooterZoneInputs& inputs, QWidget* parent)> runningApps;
    std::function<QWidget*(const FooterZoneInputs& inputs, double referenceLength, QWidget* parent)> fileTray;
};

}  // namespace varomint
