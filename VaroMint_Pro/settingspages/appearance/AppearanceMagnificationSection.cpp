#include "VaroMint_Pro/settingspages/appearance/AppearanceMagnificationSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceMagnificationSection::AppearanceMagnificationSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
