#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kPositionComment{"Dock position"};
}

QString displayName(DockPosition position) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (position) {
    case DockPosition::bottom: return localizer.localized(QStringLiteral("Bottom"), kPositionComment);
    case DockPosition::top: return localizer.localized(QStringLiteral("Top"), kPositionComment);
    case DockPosition::left: return localizer.localized(QStringLiteral("Left"), kPositionComment);
    case DockPosition::right: return localizer.localized(QStringLiteral("Right"), kPositionComment);
    }
    return {};
}

QRectF edgeRect(DockPosition position, const QRectF& rect, double thickness) {
    // Minimum and maximum as the window system reads a rectangle, whatever the sign of its size.
    const QRectF r = rect.normalized();
    const double band = 2 * thickness;
    switch (position) {
    case DockPosition::bottom: return {r.x(), r.y() - thickness, r.width(), band};
    case DockPosition::top: return {r.x(), r.y() + r.height() - thickness, r.width(), band};
    case DockPosition::left: return {r.x() - thickness, r.y(), band, r.height()};
    case DockPosition::right: return {r.x() + r.width() - thickness, r.y(), band, r.height()};
    }
    return {};
}

}  // namespace varomint
