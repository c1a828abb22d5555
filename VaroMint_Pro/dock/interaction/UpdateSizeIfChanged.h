#pragma once

#include <QSizeF>

namespace varomint {

// Writes `size` into `binding` only when a width or height differs, compared exactly (QSizeF's
// own comparison is fuzzy); answers whether it wrote, so observers hear only real changes.
inline bool updateSizeIfChanged(const QSizeF& size, QSizeF& binding) {
    if (size.width() == binding.width() && size.height() == binding.height()) return false;
    binding = size;
    return true;
}

}  // namespace varomint
