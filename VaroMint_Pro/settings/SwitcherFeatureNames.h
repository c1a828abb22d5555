#pragma once

#include <QString>

namespace varomint {

// The names of the two keyboard switchers wherever the settings mention them. Each is
// localized on its first use and kept for the rest of the process.
const QString& altTabSwitcherFeatureName();
const QString& currentAppSwitcherFeatureName();

}  // namespace varomint
