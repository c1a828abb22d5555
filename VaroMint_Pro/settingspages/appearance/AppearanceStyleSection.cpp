#include "VaroMint_Pro/settingspages/appearance/AppearanceStyleSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceStyleSection::AppearanceStyleSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
