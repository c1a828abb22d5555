#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"

#include <QCoreApplication>

namespace varomint {

PerDisplayDockSettingsSection::PerDisplayDockSettingsSection(AppActions* /*appActions*/, QWidget* parent) : corvalle::SettingsSection(QString(), parent) {}

}  // namespace varomint
