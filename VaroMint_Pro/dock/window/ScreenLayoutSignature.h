#pragma once

#include "VaroMint_Pro/dockmodel/DockScreenMode.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace varomint {

// What of a target display decides whether its dock window must be rebuilt.
struct SignatureScreen {
    QString stableIdentifier;
    QRectF frame;
    QRectF visibleFrame;
    double backingScaleFactor = 1;
};

// "x,y,w,h" of the rectangle in half points (each value doubled and rounded, halves away
// from zero).
QString layoutSignatureKey(const QRectF& rect);

// "<mode>:" and, per screen, "identifier,frameKey,visibleFrameKey,scale×1000", sorted so the
// order of the screen list does not matter and joined by "|".
QString layoutSignature(DockScreenMode mode, const QList<SignatureScreen>& screens);

}  // namespace varomint
