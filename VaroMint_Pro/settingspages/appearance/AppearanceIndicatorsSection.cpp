#include "VaroMint_Pro/settingspages/appearance/AppearanceIndicatorsSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceIndicatorsSection::AppearanceIndicatorsSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
