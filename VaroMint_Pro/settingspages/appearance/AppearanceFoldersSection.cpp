#include "VaroMint_Pro/settingspages/appearance/AppearanceFoldersSection.h"

#include <QCoreApplication>

namespace varomint {

AppearanceFoldersSection::AppearanceFoldersSection(QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
