#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceBorderSection::AppearanceBorderSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
