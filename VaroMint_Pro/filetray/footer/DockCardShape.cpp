#include "VaroMint_Pro/filetray/footer/DockCardShape.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/Geometry.h"

namespace varomint {

double dockCardRadius() { return Defaults::standard().get(SettingsKeys::dockBackgroundRadius()); }

QPainterPath dockCardShape(const QRectF& rect) { return geometry::continuousRoundedRect(rect, dockCardRadius()); }

}  // namespace varomint
