#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>

#include <optional>

namespace varomint {

// The previews of the bound window, in their order; all of them when no window is bound.
// Compared as numbers, never narrowed: a placeholder (a negated process id) or an id beyond
// 32 bits matches no window.
QList<WindowPreview> filterPreviewsToWindow(std::optional<quint32> boundWindowID, QList<WindowPreview> previews);

}  // namespace varomint
