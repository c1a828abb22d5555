#pragma once

#include <QFont>

namespace varomint {

// The weights of a tile's small texts.
enum class DockAdornmentFontWeight { regular, medium, semibold, bold };

constexpr QFont::Weight qtWeight(DockAdornmentFontWeight weight) {
    switch (weight) {
    case DockAdornmentFontWeight::regular: return QFont::Normal;
    case DockAdornmentFontWeight::medium: return QFont::Medium;
    case DockAdornmentFontWeight::semibold: return QFont::DemiBold;
    case DockAdornmentFontWeight::bold: return QFont::Bold;
    }
    return QFont::Normal;
}

}  // namespace varomint
