#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>

namespace varomint {

// At most this many leading previews are captured when a tile's panel opens.
inline constexpr int kLeadingCaptureCount = 8;

// The window numbers to capture among the leading previews: those without an image whose id
// is a real window number. Placeholders, 0 and ids beyond 32 bits are skipped, never narrowed.
QList<quint32> leadingCaptureWindowIDs(const QList<WindowPreview>& previews);

}  // namespace varomint
