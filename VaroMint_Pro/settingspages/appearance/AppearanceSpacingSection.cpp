#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceSpacingSection::AppearanceSpacingSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
