#include "VaroMint_Pro/settingspages/appearance/AppearanceWidgetsSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceWidgetsSection::AppearanceWidgetsSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
