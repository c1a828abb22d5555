#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"

#include <QCoreApplication>

namespace varomint {

NativeDockSettingsSection::NativeDockSettingsSection(AppActions* /*appActions*/, QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
