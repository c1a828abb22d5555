#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceBackgroundSection::AppearanceBackgroundSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
