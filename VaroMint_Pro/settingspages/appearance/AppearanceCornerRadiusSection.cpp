#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceCornerRadiusSection::AppearanceCornerRadiusSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
