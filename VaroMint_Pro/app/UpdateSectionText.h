#pragma once

#include "VaroMint_Pro/app/UpdateStatus.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {
class Localizer;
}

namespace varomint {

// The texts of the updates section. The status with nothing newer found reads "Up to date" only
// after a check (`lastCheck`); before any, as on a build that cannot check, "Not checked".
QString updateStatusText(const UpdateStatus& status, const std::optional<QDateTime>& lastCheck,
                         const platform::Localizer& localizer);
// "Never checked", or "Last checked" with the date told relative to `now` in whole words.
QString lastUpdateCheckText(const std::optional<QDateTime>& lastCheck, const QDateTime& now,
                            const platform::Localizer& localizer);
// A date relative to now in full units, in the user's language and with the number written as
// their first language writes it: "5 minutes ago", "in 2 days", "now".
QString relativeDateText(const QDateTime& date, const QDateTime& now, const platform::Localizer& localizer);

// How much of the dock the update fill covers in a status: downloading p gives p × 0.5,
// extracting p gives 0.5 + p × 0.5, ready to install and installing the whole dock; none in
// any other status.
std::optional<double> dockUpdateFillProgress(const UpdateStatus& status);

}  // namespace varomint
