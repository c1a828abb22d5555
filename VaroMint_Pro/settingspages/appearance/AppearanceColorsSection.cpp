#include "VaroMint_Pro/settingspages/appearance/AppearanceColorsSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceColorsSection::AppearanceColorsSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
