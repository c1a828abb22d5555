#include "Corvalle/controls/SettingsFeather.h"

#include <QtGlobal>

#include <algorithm>

namespace corvalle {

QList<QPair<double, double>> featherStops(double height, double fadeLength) {
    if (!(fadeLength > 0) || !(height > 0)) return {{0.0, 1.0}, {1.0, 1.0}};
    // Two fades longer than the view meet in its middle.
    const double edge = std::min(fadeLength / height, 0.5);
    return {{0.0, 0.0}, {edge, 1.0}, {1.0 - edge, 1.0}, {1.0, 0.0}};
}

QMargins scrollContentMargins(double padding, bool scrollable) {
    const int p = qRound(padding);
    const int trailing = qRound(padding + (scrollable ? kScrollIndicatorGutter : 0));
    return {p, p, trailing, p};
}

}  // namespace corvalle
