#include "VaroMint_Pro/settingspages/appearance/AppearanceSizeSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceSizeSection::AppearanceSizeSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
