#pragma once

#include "VaroMint_Pro/settingsvalues/AppIconSelection.h"

#include <QImage>
#include <QString>

namespace platform {
class Application;
}

namespace varomint {

// The texts of a choice, in the current language.
QString appIconSelectionTitle(AppIconSelection selection);
QString appIconSelectionDescription(AppIconSelection selection);

// The image `selection` stands for: the "AlphaAppIcon" asset, or the bundle's application icon
// and else the running application's icon. Null when there is none. [main]
QImage appIconImage(const platform::Application& application, AppIconSelection selection);

// Makes the image of `selection` the application's icon for this run; without one the icon stays
// as it is. [main]
void applyAppIconSelection(platform::Application& application, AppIconSelection selection);

}  // namespace varomint
