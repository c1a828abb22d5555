#pragma once

#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QList>
#include <QString>

namespace varomint {

// Which pages the footer zone offers. Stored in settings as the JSON text of its raw value.
enum class ShelfPageConfiguration { both, fileTrayOnly, openAppsOnly };
VAROMINT_SETTINGS_ENUM(ShelfPageConfiguration, json, both, fileTrayOnly, openAppsOnly);

// The pages offered, in display order; never empty.
QList<FooterZonePageKind> pages(ShelfPageConfiguration configuration);

// Localized title for the settings picker.
QString title(ShelfPageConfiguration configuration);

}  // namespace varomint
