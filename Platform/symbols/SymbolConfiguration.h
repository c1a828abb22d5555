#pragma once

#include <QColor>

namespace platform {

// How a symbol is drawn: its size in points (the square it fills), colour and device scale.
struct SymbolConfiguration {
    double pointSize = 13;
    QColor color = Qt::black;
    double scale = 1;

    bool operator==(const SymbolConfiguration&) const = default;
};

}  // namespace platform
