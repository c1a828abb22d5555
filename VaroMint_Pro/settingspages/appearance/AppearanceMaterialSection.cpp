#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceMaterialSection::AppearanceMaterialSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
